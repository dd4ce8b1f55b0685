// Never losing a line: a game ended at any moment of a chapter (with nothing kept at the end, as
// when a phone kills it) continues at the very line it showed, with the same speaker, buttons and
// store, and then plays on exactly as the first game would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "state/resume_file.h"
#include "state/save_file.h"
#include "story/chapter_controller.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

constexpr double blank_x = 400;
constexpr double blank_y = 590;  // no button stands there

// What a player sees and what the story holds: the comparison of a resumed game with the original.
std::string place(HeadlessGame& game) {
    std::ostringstream out;
    out << game.engine.scene() << '\n';
    if (ChapterController* chapter = chapter_controller_in_scene(game.engine)) {
        // A kill while the response waits gives the response its whole pause again: the record
        // keeps the place, not every tick of the pause.
        out << "speaker=" << chapter->character << "\nline=" << chapter->dialogue << "\nresponse "
            << (chapter->response_timer() > 0 &&
                        chapter->script().response_beat(static_cast<int>(game.store().current_frame))
                    ? "coming"
                    : "none")
            << '\n';
    }
    Store::for_each_field(
        game.store(),
        [&](std::string_view name, double value) {
            if (name != "master_volume") out << name << '=' << value << '\n';
        },
        [&](std::string_view name, const std::string& value) { out << name << "=\"" << value << "\"\n"; });
    for (const char* kind : {"button_choice_a", "button_choice_b", "button_choice_c", "player_look_choose",
                             "button_confirm_look"}) {
        out << kind << '=' << game.engine.count(kind) << '\n';
    }
    if (Entity* chooser = game.engine.find("player_look_choose")) out << "look frame=" << chooser->frame << '\n';
    out << "background=" << game.engine.background().index.value_or(-1) << game.engine.background().name << '\n';
    return out.str();
}

// The same input on a game; tick by tick, so that two games stay in step.
void play(HeadlessGame& game, const std::string& input) {
    if (input == "wait") {
        game.wait(1);
    } else if (input == "blank") {
        game.tap(blank_x, blank_y);
    } else {
        ASSERT_TRUE(game.tap_entity(input)) << input << " in " << place(game);
    }
}

// What a player who steps the look twice, takes option B and reads on does next.
std::string next_input(HeadlessGame& game, int looks_stepped) {
    if (game.engine.count("player_look_choose") > 0) {
        return looks_stepped < 2 ? "player_look_choose" : "button_confirm_look";
    }
    if (game.engine.count("button_choice_b") > 0) return "button_choice_b";
    ChapterController* chapter = chapter_controller_in_scene(game.engine);
    if (chapter && chapter->response_timer() > 0) return "wait";
    return "blank";
}

TEST(Resume, AGameEndedAtAnyMomentOfAChapterContinuesAtThatLineAndPlaysOnTheSame) {
    // The first game, into chapter 1 past the look, the name and two picks, into chapter 2; after
    // every input its files are kept as a kill at that moment would leave them.
    HeadlessGame game(true);
    ASSERT_TRUE(game.data_faults.empty());
    game.headless.prompt.answer_next("Zoë");
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    std::vector<std::string> inputs;
    std::vector<std::string> places;
    std::vector<std::unique_ptr<testing::TempFolder>> files;
    std::set<std::string> moments;
    int looks_stepped = 0;
    int picks = 0;
    while (game.engine.scene() == "myroom_chapter_01" || (game.engine.scene() == "myroom_chapter_02" && inputs.size() < 400)) {
        const std::string input = next_input(game, looks_stepped);
        if (input == "player_look_choose") ++looks_stepped;
        if (input == "button_choice_b") ++picks;
        play(game, input);
        inputs.push_back(input);
        places.push_back(place(game));
        auto kept = std::make_unique<testing::TempFolder>();
        for (const auto& entry : std::filesystem::directory_iterator(game.folder.path())) {
            std::filesystem::copy(entry.path(), kept->path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        files.push_back(std::move(kept));
        if (game.engine.count("player_look_choose")) moments.insert("looking");
        if (game.engine.count("button_choice_a")) moments.insert("choosing");
        if (auto* chapter = chapter_controller_in_scene(game.engine); chapter && chapter->response_timer() > 0) {
            moments.insert("responding");
        }
        if (game.engine.scene() == "myroom_chapter_02" && picks > 2 && inputs.size() > 150) break;
    }
    ASSERT_EQ(moments, (std::set<std::string>{"choosing", "looking", "responding"}));
    ASSERT_GE(picks, 2);

    // Every tenth moment, and every moment that is not plain reading: a new run continues there
    // and then plays the next inputs exactly as the first game did.
    int resumed_moments = 0;
    for (std::size_t i = 0; i + 3 < inputs.size(); ++i) {
        const bool special = places[i].find("button_choice_a=1") != std::string::npos ||
                             places[i].find("player_look_choose=1") != std::string::npos ||
                             places[i].find("response coming") != std::string::npos;
        if (!special && i % 10 != 0) continue;
        if (places[i].find("myroom_chapter_0") != 0) continue;
        HeadlessGame next(true);
        next.headless.prompt.answer_next("Zoë");  // should the name prompt come next
        for (const auto& entry : std::filesystem::directory_iterator(files[i]->path())) {
            std::filesystem::copy(entry.path(), next.folder.path() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
        }
        next.tap(400, 300);
        ASSERT_TRUE(next.tap_entity("button_continue"));
        ASSERT_EQ(place(next), places[i]) << "continued after input " << i << " (" << inputs[i] << ")";
        const bool pause_restarted = places[i].find("response coming") != std::string::npos && inputs[i] == "wait";
        for (std::size_t j = i + 1; j <= i + 3 && !pause_restarted; ++j) {
            play(next, inputs[j]);
            ASSERT_EQ(place(next), places[j]) << "input " << j << " after continuing at input " << i;
        }
        ++resumed_moments;
    }
    EXPECT_GT(resumed_moments, 20);
}

// A game that played a few lines into chapter `chapter` (from a save there) and was killed.
std::unique_ptr<HeadlessGame> killed_in_chapter(int chapter) {
    auto game = std::make_unique<HeadlessGame>(true);
    game->store().current_chapter = chapter;
    EXPECT_TRUE(save_game(game->engine));
    game->tap(400, 300);
    EXPECT_TRUE(game->tap_entity("button_continue"));
    for (int i = 0; i < 4; ++i) game->tap(blank_x, blank_y);
    EXPECT_EQ(game->store().current_frame, 4);
    EXPECT_TRUE(std::filesystem::exists(game->folder.path() / resume_file_name));
    return game;
}

int lines_of(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The record in use: the last of those the file holds one after another, each closed by its check.
std::string last_record(const std::string& text) {
    const auto closing = text.rfind("\ncheck = ");
    const auto before = text.rfind("\ncheck = ", closing - 1);
    return before == std::string::npos ? text : text.substr(text.find('\n', before + 1) + 1);
}

// The game of another folder, at the title, with that folder's files; Continue tapped.
std::unique_ptr<HeadlessGame> continued_from(HeadlessGame& game) {
    auto next = std::make_unique<HeadlessGame>(true);
    for (const auto& entry : std::filesystem::directory_iterator(game.folder.path())) {
        std::filesystem::copy(entry.path(), next->folder.path() / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    next->tap(400, 300);
    EXPECT_TRUE(next->tap_entity("button_continue"));
    return next;
}

TEST(Resume, ADamagedForeignOrStaleRecordIsIgnoredWithOneLineAndTheSaveIsKept) {
    struct Case {
        const char* name;
        void (*spoil)(HeadlessGame&);
        const char* reason;
    } cases[] = {
        {"cut short, with no whole record before it", [](HeadlessGame& g) {
             auto text = last_record(*read_whole_file(g.folder.path() / resume_file_name));
             ASSERT_TRUE(write_file_atomically(g.folder.path() / resume_file_name, text.substr(0, text.size() / 2)));
         }, "damaged"},
        {"edited by hand", [](HeadlessGame& g) {
             auto text = *read_whole_file(g.folder.path() / resume_file_name);
             text.replace(text.rfind("sophia_love=0"), 13, "sophia_love=9");
             ASSERT_TRUE(write_file_atomically(g.folder.path() / resume_file_name, text));
         }, "damaged"},
        {"another game's", [](HeadlessGame& g) {
             ASSERT_TRUE(write_file_atomically(g.folder.path() / resume_file_name, "[resume]\ngame=\"other\"\n"));
         }, "damaged"},
        {"a folder", [](HeadlessGame& g) {
             std::filesystem::remove(g.folder.path() / resume_file_name);
             std::filesystem::create_directory(g.folder.path() / resume_file_name);
         }, "damaged"},
        {"beside an older save", [](HeadlessGame& g) {
             // Another copy of the game saved since: the record continues a save that is gone.
             g.store().player_name = "Someone else";
             ASSERT_TRUE(save_game(g.engine));
         }, "stale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = killed_in_chapter(5);
        c.spoil(*game);
        const auto save = read_whole_file(game->save_file());
        HeadlessGame next(true);
        for (const auto& entry : std::filesystem::directory_iterator(game->folder.path())) {
            std::filesystem::copy(entry.path(), next.folder.path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        next.tap(400, 300);
        ASSERT_TRUE(next.tap_entity("button_continue"));
        EXPECT_EQ(next.engine.scene(), "myroom_chapter_05");
        EXPECT_EQ(next.store().current_frame, 0);
        const std::string said = next.headless.messages.str();
        EXPECT_EQ(lines_of(said), 1) << said;
        EXPECT_NE(said.find("resume.ini"), std::string::npos) << said;
        EXPECT_EQ(read_whole_file(next.save_file()), save);
        const auto& trace = next.headless.trace.lines();
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [&](const std::string& line) {
                      return line.find(std::string(" resume action=ignored reason=") + c.reason) != std::string::npos;
                  }),
                  1);
        // Ignored once: the next Continue says nothing more.
        next.tap(blank_x, blank_y);
        next.press(Key::back);
        next.tap(400, 300);
        ASSERT_TRUE(next.tap_entity("button_continue"));
        EXPECT_EQ(lines_of(next.headless.messages.str()), 1);
    }
}

TEST(Resume, AnAdditionCutShortOrMadeTwiceCostsNoMoreThanTheBeatItWasWritingAndTheFileStaysSmall) {
    struct Case {
        const char* name;
        std::string (*added)(const std::string& record);
    } cases[] = {
        {"half a record", [](const std::string& record) { return record.substr(0, record.size() / 2); }},
        {"a record cut at the end of one of its lines", [](const std::string& record) {
             return record.substr(0, record.find('\n', record.size() / 2) + 1);
         }},
        {"a record without its last line break", [](const std::string& record) {
             std::string changed = record;
             changed.replace(changed.find("\nframe=4\n"), 9, "\nframe=5\n");
             return changed.substr(0, changed.size() - 1);
         }},
        {"the same record twice", [](const std::string& record) { return record; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = killed_in_chapter(5);
        const auto file = game->folder.path() / resume_file_name;
        const std::string text = *read_whole_file(file);
        ASSERT_GT(lines_of(text), lines_of(last_record(text)));  // a record for each beat, one after another
        ASSERT_TRUE(append_to_file(file, c.added(last_record(text))));
        auto next = continued_from(*game);
        EXPECT_EQ(next->engine.scene(), "myroom_chapter_05");
        EXPECT_EQ(next->store().current_frame, 4);
        EXPECT_EQ(next->headless.messages.str(), "");
        EXPECT_EQ(place(*next), place(*game));
    }
    // Reading on adds a record a beat; the file is written again with only the last when it has
    // grown large and when the game is left.
    auto game = killed_in_chapter(5);
    const auto file = game->folder.path() / resume_file_name;
    std::uintmax_t largest = 0;
    std::uintmax_t before = 0;
    int written_again = 0;
    for (int i = 0; i < 150 && game->store().current_chapter == 5; ++i) {
        if (!game->tap_entity("button_choice_a")) game->tap(blank_x, blank_y);
        game->wait(11);
        if (game->store().current_chapter != 5) break;
        const std::uintmax_t size = std::filesystem::file_size(file);
        largest = std::max(largest, size);
        written_again += size < before;
        before = size;
    }
    EXPECT_LE(largest, ResumeRecordFile::most_bytes);
    EXPECT_GE(written_again, 1);
    game = killed_in_chapter(5);
    game->engine.suspend();
    const std::string left = read_whole_file(game->folder.path() / resume_file_name).value_or("");
    EXPECT_EQ(last_record(left), left);
    EXPECT_EQ(place(*continued_from(*game)), place(*game));
}

TEST(Resume, NewGameOverAnOlderSaveLeftEarlyContinuesThatSaveFromItsStart) {
    auto game = killed_in_chapter(9);
    game->press(Key::back);
    game->tap(400, 300);
    ASSERT_TRUE(game->tap_entity("button_newgame"));
    for (int i = 0; i < 2; ++i) game->tap(blank_x, blank_y);
    ASSERT_EQ(game->store().current_frame, 1);  // the look chooser of chapter 1
    HeadlessGame next(true);
    for (const auto& entry : std::filesystem::directory_iterator(game->folder.path())) {
        std::filesystem::copy(entry.path(), next.folder.path() / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    next.tap(400, 300);
    ASSERT_TRUE(next.tap_entity("button_continue"));
    EXPECT_EQ(next.engine.scene(), "myroom_chapter_09");
    EXPECT_EQ(next.store().current_frame, 0);
}

TEST(Resume, TheChaptersEndNewGameAndBackClearTheRecord) {
    {
        auto game = killed_in_chapter(3);
        game->press(Key::back);
        EXPECT_FALSE(std::filesystem::exists(game->folder.path() / resume_file_name));
    }
    {
        auto game = killed_in_chapter(3);
        game->press(Key::escape);  // quitting keeps the place
        game->engine.suspend();
        EXPECT_TRUE(std::filesystem::exists(game->folder.path() / resume_file_name));
    }
    {
        auto game = killed_in_chapter(3);
        for (int i = 0; i < 400 && game->engine.scene() == "myroom_chapter_03"; ++i) {
            if (!game->tap_entity("button_choice_a")) game->tap(blank_x, blank_y);
            game->wait(11);
            if (game->store().current_chapter == 4) {
                EXPECT_FALSE(std::filesystem::exists(game->folder.path() / resume_file_name));
                break;
            }
        }
        EXPECT_EQ(game->store().current_chapter, 4);
    }
}

}  // namespace
}  // namespace summer
