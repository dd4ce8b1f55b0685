// Save files a player or a broken phone may leave behind: each kind loads with a sound fallback,
// the main menu shows it without harm, Continue goes where the fallback says, and the game plays on
// and saves a whole file again.
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "state/store.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

struct BadSave {
    const char* kind;
    std::string contents;
    std::function<void(HeadlessGame&)> expect;  // on the main menu, right after it loaded the file
    std::string continue_scene;
};

void PrintTo(const BadSave& c, std::ostream* os) { *os << c.kind; }

// The frame the main menu draws for the player's head: the look it shows.
int drawn_head_frame(const HeadlessGame& game) {
    for (const DrawCall& call : game.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::sprite && call.name == "spr_head_player_menu") return call.frame;
    }
    ADD_FAILURE() << "the main menu drew no head";
    return -1;
}

std::string save_with(const std::string& keys) { return "[save1]\n" + keys; }

const std::string megabyte_name(1 << 20, 'M');
const std::string strange_name("Ka\0i\xFF\xFE\xC3(\xED\xA0\x80", 11);

std::vector<BadSave> bad_saves() {
    return {
        {"unknown_keys", save_with("mystery=7\ncurrent_chapter=5\nfollowers=900\n[elsewhere]\nx=1\n"),
         [](HeadlessGame& g) {
             EXPECT_EQ(g.store().current_chapter, 5);
             EXPECT_EQ(g.store().followers, 900);
         },
         "myroom_chapter_05"},
        {"missing_keys", save_with("player_name=\"Kai\"\n"),
         [](HeadlessGame& g) {
             EXPECT_EQ(g.store().player_name, "Kai");
             EXPECT_EQ(g.store().current_chapter, 1);
             EXPECT_EQ(g.store().followers, 347);
             EXPECT_EQ(g.store().gpa, 3.5);
         },
         "myroom_chapter_01"},
        {"number_key_holding_text",
         save_with("current_chapter=seven\nfollowers=\"many\"\ngpa=3.5.1\nchris_love=1\n"),
         [](HeadlessGame& g) {
             EXPECT_EQ(g.store().current_chapter, 1);
             EXPECT_EQ(g.store().followers, 347);
             EXPECT_EQ(g.store().gpa, 3.5);
             EXPECT_EQ(g.store().chris_love, 1);
         },
         "myroom_chapter_01"},
        {"negative_look", save_with("player_look=-3\ncurrent_chapter=2\n"),
         [](HeadlessGame& g) {
             EXPECT_EQ(g.store().player_look, -3);
             EXPECT_EQ(drawn_head_frame(g), 0);  // the nearest look there is
         },
         "myroom_chapter_02"},
        {"fractional_look", save_with("player_look=2.6\ncurrent_chapter=2\n"),
         [](HeadlessGame& g) { EXPECT_EQ(drawn_head_frame(g), 2); }, "myroom_chapter_02"},
        {"huge_look", save_with("player_look=1e300\n"),
         [](HeadlessGame& g) { EXPECT_GE(drawn_head_frame(g), 0); }, "myroom_chapter_01"},
        {"love_below_zero", save_with("sophia_love=-4\nchris_love=-0.5\ncurrent_chapter=7\n"),
         [](HeadlessGame& g) {
             EXPECT_EQ(g.store().sophia_love, -4);
             EXPECT_EQ(g.store().chris_love, -0.5);
         },
         "myroom_chapter_07"},
        {"chapter_far_above", save_with("current_chapter=1000000000\n"),
         [](HeadlessGame& g) {
             EXPECT_NE(g.engine.find("button_menu_ashgrove"), nullptr);  // every threshold is passed
         },
         "myroom_mainmenu"},
        {"chapter_below_one", save_with("current_chapter=-12\n"),
         [](HeadlessGame& g) { EXPECT_EQ(g.engine.find("button_main_twitter"), nullptr); },
         "myroom_mainmenu"},
        {"chapter_not_whole", save_with("current_chapter=4.5\n"), [](HeadlessGame&) {},
         "myroom_mainmenu"},
        {"chapter_largest_number", save_with("current_chapter=1.7976931348623157e308\n"),
         [](HeadlessGame&) {}, "myroom_mainmenu"},
        {"megabyte_name", save_with("player_name=\"" + megabyte_name + "\"\n"),
         [](HeadlessGame& g) { EXPECT_EQ(g.store().player_name, megabyte_name); },
         "myroom_chapter_01"},
        {"nul_and_invalid_utf8_in_name", save_with("player_name=\"" + strange_name + "\"\n"),
         [](HeadlessGame& g) { EXPECT_EQ(g.store().player_name, strange_name); },
         "myroom_chapter_01"},
        // As a text editor or a hand edit leaves a save: each still reads as chapter 9.
        {"byte_order_mark", "\xEF\xBB\xBF[save1]\ncurrent_chapter=9\nplayer_name=\"Kai\"\n",
         [](HeadlessGame& g) { EXPECT_EQ(g.store().player_name, "Kai"); }, "myroom_chapter_09"},
        {"lone_cr_line_endings", "[save1]\rcurrent_chapter=9\rplayer_name=\"Kai\"\r",
         [](HeadlessGame& g) { EXPECT_EQ(g.store().player_name, "Kai"); }, "myroom_chapter_09"},
        {"upper_case_section", "[SAVE1]\ncurrent_chapter=9\n",
         [](HeadlessGame& g) { EXPECT_EQ(g.store().current_chapter, 9); }, "myroom_chapter_09"},
        {"key_before_the_header", "current_chapter=9\n[save1]\nplayer_name=\"Kai\"\n",
         [](HeadlessGame& g) { EXPECT_EQ(g.store().player_name, "Kai"); }, "myroom_chapter_09"},
        {"binary_noise", std::string("\xFF\xFE[save1\x00]\ncurrent_chapter\x00=3\n\x80", 30),
         [](HeadlessGame& g) { EXPECT_EQ(g.store().current_chapter, 1); }, "myroom_chapter_01"},
    };
}

class BadSaveFile : public ::testing::TestWithParam<BadSave> {};

TEST_P(BadSaveFile, loads_with_its_fallback_and_the_game_plays_on) {
    const BadSave& bad = GetParam();
    HeadlessGame game;
    std::ofstream(game.save_file(), std::ios::binary) << bad.contents;
    game.tap(10, 10);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    game.wait(2);
    bad.expect(game);

    ASSERT_TRUE(game.tap_entity("button_continue"));
    EXPECT_EQ(game.engine.scene(), bad.continue_scene);
    // Play on: through the chapter to its end (or on the menu).
    if (bad.continue_scene != "myroom_mainmenu") {
        EXPECT_TRUE(game.play_to_end_beat());
    } else {
        for (int i = 0; i < 12 && !game.engine.ended(); ++i) {
            game.tap(400, 590);
            game.wait(12);
        }
    }
    EXPECT_FALSE(game.engine.ended());
    if (bad.continue_scene != "myroom_mainmenu") {
        // The end of the chapter wrote a whole save that reads back.
        auto text = read_whole_file(game.save_file());
        ASSERT_TRUE(text.has_value());
        IniDocument saved = IniDocument::parse(*text, save_section);
        EXPECT_TRUE(saved.number(save_section, "adam_love").has_value());
        EXPECT_TRUE(saved.number(save_section, "current_chapter").has_value());
        EXPECT_EQ(saved.text(save_section, "player_name"), game.store().player_name);
        // Rewritten in place: no second section buries the first.
        std::string lower = *text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("[save1]"), lower.rfind("[save1]")) << *text;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadSaveFile, ::testing::ValuesIn(bad_saves()),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(BadSaveFile, a_fractional_look_is_rounded_by_the_chapter_start_card) {
    HeadlessGame game;
    std::ofstream(game.save_file()) << "[save1]\nplayer_look=2.6\ncurrent_chapter=3\n";
    game.tap(10, 10);
    ASSERT_TRUE(game.tap_entity("button_continue"));
    game.wait(1);
    EXPECT_EQ(game.store().player_look, 3);
}

// Where the save cannot be written at all: the game goes on, tells the player at the end of the
// chapter whose save failed, and the save from before stays as it was. The checks run in a child
// process that gives up root's rights first, since root writes into read-only folders anyway.
struct UnwritableSave {
    const char* kind;
    // Makes the save folder unwritable; returns the old save's contents, if there is one.
    std::function<std::optional<std::string>(HeadlessGame&)> prepare;
    std::string continue_scene;
};

void PrintTo(const UnwritableSave& c, std::ostream* os) { *os << c.kind; }

const std::string old_save = "[save1]\nplayer_name=\"Kai\"\ncurrent_chapter=5\nsophia_love=2\n";
const std::string chapter_nine_save = "[save1]\ncurrent_chapter=9\n[mod]\nflag=1\n";

// A save the game cannot read, in a folder the player can write: the save must stay as it is.
std::optional<std::string> unreadable_save(HeadlessGame& g, const std::function<void(const std::filesystem::path&)>& spoil) {
    std::filesystem::permissions(g.folder.path(), std::filesystem::perms::all);
    spoil(g.save_file());
    return read_whole_file(g.save_file(), std::size_t{1} << 31);
}

std::vector<UnwritableSave> unwritable_saves() {
    return {
        {"save_file_is_a_folder",
         [](HeadlessGame& g) -> std::optional<std::string> {
             std::filesystem::create_directory(g.save_file());
             return std::nullopt;
         },
         "myroom_chapter_01"},
        {"read_only_save_folder",
         [](HeadlessGame& g) -> std::optional<std::string> {
             std::ofstream(g.save_file()) << old_save;
             std::filesystem::permissions(g.folder.path(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_exec |
                                                               std::filesystem::perms::others_read |
                                                               std::filesystem::perms::others_exec);
             return old_save;
         },
         "myroom_chapter_05"},
        {"save_without_read_permission",
         [](HeadlessGame& g) {
             return unreadable_save(g, [](const auto& file) {
                 std::ofstream(file) << chapter_nine_save;
                 std::filesystem::permissions(file, std::filesystem::perms::none);
             });
         },
         "myroom_chapter_01"},
        {"save_larger_than_the_game_reads",
         [](HeadlessGame& g) {
             return unreadable_save(g, [](const auto& file) {
                 std::ofstream(file) << chapter_nine_save;
                 std::filesystem::resize_file(file, save_file_cap + 1);
             });
         },
         "myroom_chapter_01"},
        {"save_is_a_fifo",
         [](HeadlessGame& g) {
             return unreadable_save(g, [](const auto& file) { ::mkfifo(file.c_str(), 0666); });
         },
         "myroom_chapter_01"},
    };
}

class UnwritableSaveFolder : public ::testing::TestWithParam<UnwritableSave> {};

// The popups on screen that say the save failed.
int save_notices(HeadlessGame& game) {
    if (game.store().notification_message != "Progress could not be saved") return 0;
    return game.engine.count("notification");
}

// Runs in the child: Continue, then two chapter ends, both failing to save. Exits 0 when every promise held.
[[noreturn]] void play_without_saving(HeadlessGame& game, const UnwritableSave& c,
                                      const std::optional<std::string>& before) {
    std::string failures;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    };
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) check(false, "cannot drop root");
    game.tap(10, 10);
    check(game.tap_entity("button_continue"), "no Continue button");
    check(game.engine.scene() == c.continue_scene, "Continue opened " + game.engine.scene());
    const double chapter = game.store().current_chapter;
    for (int end = 0; end < 2; ++end) {
        check(save_notices(game) == 0, "a notice before the end of the chapter");
        check(game.play_to_end_beat(), "the chapter did not end");  // its end beat: the save fails
        // The player is told at the first failed save of the run, and not again after it.
        const int told = end == 0 ? 1 : 0;
        check(save_notices(game) == told, end == 0 ? "the end beat did not tell once that the save failed"
                                                   : "the player was told again at a later chapter end");
        check(!game.store().save_failed, "the failure is still marked after the player was told");
        game.wait(5);
        check(save_notices(game) == told, "the notice was repeated");
        game.tap(400, 590);  // the leave beat: the story goes on
        check(!game.engine.ended(), "the game ended");
    }
    check(game.store().current_chapter == chapter + 2, "the chapters did not go on");
    // The child may not be allowed to read the save at all; the parent checks it then.
    const auto now = read_whole_file(game.save_file());
    check(!now || now == before, "the old save changed");
    if (!failures.empty()) std::fprintf(stderr, "%s", failures.c_str());
    std::_Exit(failures.empty() ? 0 : 1);
}

TEST_P(UnwritableSaveFolder, the_game_goes_on_tells_once_a_run_and_keeps_the_old_save) {
    HeadlessGame game;
    const std::optional<std::string> before = GetParam().prepare(game);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) play_without_saving(game, GetParam(), before);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's messages above";
    std::filesystem::permissions(game.folder.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(read_whole_file(game.save_file()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableSaveFolder, ::testing::ValuesIn(unwritable_saves()),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace summer
