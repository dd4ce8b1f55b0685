// Reading the story's folder: a small valid story (its list, the game's cast, two chapters), and
// copies of it with one fault each. Every message names the file and the line to fix; a missing
// chapter stops the lint and the start and names the file.
#include "content/chapter_library.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_renderer.h"
#include "story/chapter_controller.h"
#include "story/chapter_scenes.h"
#include "tests/story/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const std::string story_list = R"(# The story.
chapters = [
  "chapter_01.toml",
  "chapter_02.toml",
]
)";

// A very short chapter: one spoken beat, the end and the leave. Messages count on its lines too:
// number on 1, next_scene on 4, the speaker on 7 and the line on 8.
const std::string chapter_one = R"(number = 1
title = " One"
music = "bgm_calm_night"
next_scene = "myroom_chapter_02"

[[beat]]
speaker = "story"
line = "Start."
background = 7

[[beat]]
kind = "end"

[[beat]]
kind = "leave"
)";

// Chapter one with two texts swapped in place, so the line positions stay the same. It leads to
// myroom_staytuned, which ends the run of chapters. The lengths passed to replace, 10 and 17, are
// those of the searched texts; if chapter_one no longer held one of them, find would give npos and
// replace would throw.
std::string chapter_two() {
    std::string text = chapter_one;
    text.replace(text.find("number = 1"), 10, "number = 2");
    text.replace(text.find("myroom_chapter_02"), 17, "myroom_staytuned");
    return text;
}

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    return at == std::string::npos ? -1 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The cast from the assets folder, not a made-up one: tests that name a speaker or portrait follow
// that file, and a line in it has to be worked out with line_of.
std::string game_cast_text() {
    std::ifstream in(fs::path(SUMMER_ASSETS_DIR) / "chapters" / cast_file_name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A story held as texts by file name until lint() writes it out. A test edits files first and
// calls lint() next; tests that load the folder themselves also need that call, as nothing else
// puts the chapters on disk.
struct StoryFolder {
    testing::TempFolder folder;
    // Made from folder, so it has to stay declared after it.
    fs::path chapters = folder.path() / "chapters";
    std::map<std::string, std::string> files{{story_file_name, story_list},
                                             {cast_file_name, game_cast_text()},
                                             {"chapter_01.toml", chapter_one},
                                             {"chapter_02.toml", chapter_two()}};

    // The faults of the story as it is written, as "file:line: message" with the file's name only.
    std::vector<std::string> lint() {
        // Writes every entry again on each call but deletes nothing: a file erased from the map is
        // missing on disk only if it was erased before the first call.
        fs::create_directories(chapters);
        for (const auto& [name, text] : files) std::ofstream(chapters / name, std::ios::binary) << text;
        const AssetCatalog assets = testing::story_test_assets();
        FixedWidthMeasure measure;
        std::vector<std::string> faults;
        for (const auto& fault : lint_chapter_folder(folder.path(), assets, measure)) {
            faults.push_back(fs::path(fault.file).filename().string() + ":" + std::to_string(fault.line) + ": " +
                             fault.message);
        }
        return faults;
    }
};

TEST(ChapterLibrary, TheValidStoryHasNoFaultAndItsChaptersInOrder) {
    StoryFolder story;
    EXPECT_EQ(story.lint(), std::vector<std::string>{});
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<ScriptFault> faults;
    ChapterLibrary library = load_chapter_library(DirectoryFileSource(story.folder.path()), "chapters", assets, measure, faults);
    ASSERT_EQ(library.scripts.size(), 2u);
    EXPECT_EQ(library.scripts.at(2)->next_scene, "myroom_staytuned");
    ASSERT_TRUE(library.cast);
    EXPECT_EQ(library.scripts.at(1)->cast, library.cast);
    // The cast is searched by key; the name it holds can differ from that key.
    EXPECT_EQ(library.cast->find("Estella")->name, "Madam Estella");
}

// One way to spoil the valid story: change edits its texts, and expected gets the texts after that
// change, so that it can work out a line number from them.
struct Fault {
    const char* what;
    std::function<void(std::map<std::string, std::string>&)> change;
    std::function<std::string(const std::map<std::string, std::string>&)> expected;
};

TEST(ChapterLibrary, EachFaultIsNamedWithItsFileAndLine) {
    const std::vector<Fault> cases{
        {"a listed chapter without its file",
         [](auto& files) { files.erase("chapter_02.toml"); },
         [](const auto&) { return "story.toml:4: chapter 2's file chapter_02.toml does not exist"; }},
        {"a chapter that no scene opens",
         [](auto& files) {
             // Both chapters now lead to myroom_staytuned, so nothing opens chapter 2. The fault
             // is told at chapter 2, the one out of reach, though the edit is in chapter 1.
             auto& one = files["chapter_01.toml"];
             one.replace(one.find("myroom_chapter_02"), 17, "myroom_staytuned");
         },
         [](const auto&) {
             return std::string("chapter_02.toml:1: no scene opens chapter 2: New Game opens chapter 1 and each "
                                "chapter's next_scene the one it names; if that is meant, list chapter_02.toml "
                                "under unreached in story.toml");
         }},
        {"an unreached chapter that is reached",
         [](auto& files) { files[story_file_name] += "unreached = [\"chapter_02.toml\"]\n"; },
         [](const auto&) {
             return std::string("story.toml:6: chapter_02.toml is under unreached, but chapter 1's next_scene opens it");
         }},
        {"a file the list does not name",
         [](auto& files) { files["chapter_03.toml"] = chapter_one; },
         [](const auto&) { return "chapter_03.toml:1: not a chapter of the story: story.toml does not list it"; }},
        {"a number that is not the chapter's place",
         [](auto& files) {
             auto& two = files["chapter_02.toml"];
             two.replace(two.find("number = 2"), 10, "number = 3");
         },
         [](const auto&) { return "chapter_02.toml:1: number = 3, but chapter_02.toml is chapter 2 of story.toml"; }},
        {"a next scene the story does not have",
         [](auto& files) {
             auto& two = files["chapter_02.toml"];
             two.replace(two.find("myroom_staytuned"), 16, "myroom_beach");
         },
         [](const auto&) {
             // The last scene in the message is the number of chapters plus one: two chapters give
             // myroom_chapter_03.
             return std::string("chapter_02.toml:4: next_scene \"myroom_beach\" is no scene the story has: a chapter's "
                                "scene (\"myroom_chapter_02\"), \"myroom_staytuned\" where the run of chapters ends, "
                                "or \"myroom_chapter_03\"");
         }},
        {"a portrait that is not in the manifest",
         [](auto& files) {
             // Both names have 12 characters and the edit stays on its line; which line that is
             // depends on the cast file, so the message below works it out.
             auto& cast = files[cast_file_name];
             cast.replace(cast.find("spr_npc_beth"), 12, "spr_npc_bess");
         },
         [](const auto& files) {
             return "cast.toml:" + std::to_string(line_of(files.at(cast_file_name), "spr_npc_bess")) +
                    ": the portrait of Beth, 'spr_npc_bess', is no sprite of the asset manifest";
         }},
        {"a speaker the cast does not have",
         [](auto& files) {
             auto& one = files["chapter_01.toml"];
             one.replace(one.find("speaker = \"story\""), 17, "speaker = \"Bess\"");
         },
         [](const auto&) {
             // The speakers are written out in full, so adding someone to the cast file means
             // changing this text too.
             return std::string("chapter_01.toml:7: unknown speaker 'Bess' (speakers: story, player, Sophia, Chris, "
                                "Alyssa, Peter, Jacob, Chandra, Anna, Isaac, Lily, Cory, Adam, Estella, Beth; the "
                                "cast is in cast.toml)");
         }},
        {"no chapter list",
         [](auto& files) { files.erase(story_file_name); },
         [](const auto&) { return "story.toml:0: the chapter list is missing: it names the story's chapters in order"; }},
    };
    for (const Fault& c : cases) {
        // A new folder for each case, so that one case's edits and files do not reach the next.
        StoryFolder story;
        c.change(story.files);
        // Compared with a list of one, so a second fault that merely follows from the first fails
        // the case as well.
        EXPECT_EQ(story.lint(), std::vector<std::string>{c.expected(story.files)}) << c.what;
    }
}

// A file that cannot be read is one fault, said in the game's words at the line to mend, and
// nothing that follows from it is told again: no speaker is unknown for want of a cast, no chapter
// is unlisted for want of a list.
TEST(ChapterLibrary, ABrokenFileIsOneFaultInTheGamesWords) {
    const std::string not_closed = "the text that begins here with \" is not closed on its line: end it with \" "
                                   "(a text of several lines goes between \"\"\" and \"\"\")";
    // Gives chapter 1 a speaker from the cast. With the cast unreadable, Sophia cannot be looked
    // up, and the case shows that no unknown speaker is told on top of the broken file.
    auto speaks = [](auto& files) {
        auto& one = files["chapter_01.toml"];
        one.replace(one.find("speaker = \"story\""), 17, "speaker = \"Sophia\"");
    };
    const std::vector<Fault> cases{
        {"a cast with a text not closed",
         [&](auto& files) {
             speaks(files);
             auto& cast = files[cast_file_name];
             cast.replace(cast.find("key = \"Sophia\""), 14, "key = \"Sophia");
         },
         [&](const auto& files) {
             return "cast.toml:" + std::to_string(line_of(files.at(cast_file_name), "key = \"Sophia\n")) + ": " +
                    not_closed;
         }},
        {"a chapter list with a text not closed",
         [](auto& files) {
             auto& list = files[story_file_name];
             list.replace(list.find("\"chapter_02.toml\""), 17, "\"chapter_02.toml");
         },
         [&](const auto&) { return "story.toml:4: " + not_closed; }},
        {"a line not closed, with quotes on the lines after it",
         [](auto& files) {
             auto& one = files["chapter_01.toml"];
             one.replace(one.find("line = \"Start.\""), 15, "line = \"Start.");
         },
         [&](const auto&) { return "chapter_01.toml:8: " + not_closed; }},
        {"a text of several lines never closed",
         [](auto& files) {
             auto& two = files["chapter_02.toml"];
             two.replace(two.find("line = \"Start.\""), 15, "line = '''Start.");
         },
         [](const auto&) {
             return "chapter_02.toml:8: the text of several lines that begins here with ''' is never closed: end it "
                    "with '''";
         }},
        {"a word without its quotes",
         [](auto& files) {
             auto& one = files["chapter_01.toml"];
             one.replace(one.find("speaker = \"story\""), 17, "speaker = story");
         },
         [](const auto&) {
             return "chapter_01.toml:7: this line is not TOML the game can read: after '=' comes a text in quotes "
                    "(\"like this\"), a number, true or false, a list [...] or a table {...}";
         }},
    };
    for (const Fault& c : cases) {
        StoryFolder story;
        c.change(story.files);
        EXPECT_EQ(story.lint(), std::vector<std::string>{c.expected(story.files)}) << c.what;
    }
}

TEST(ChapterLibrary, TheGameRefusesToStartWithoutAChapterAndNamesIt) {
    StoryFolder story;
    story.files.erase("chapter_02.toml");
    // Called to write the files; the faults it returns are checked in the tests above.
    story.lint();
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    load_game_data(DirectoryFileSource(story.folder.path()), assets, measure, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].ends_with("story.toml:4: chapter 2's file chapter_02.toml does not exist")) << faults[0];
}

// The start checks no line's fit, so that it does not grow with the story; the lint does, and the
// game does when the chapter first opens: the fault is said as a start-up fault is, once, and the
// chapter plays as written (a long line runs below the box) rather than not at all.
TEST(ChapterLibrary, ALineThatDoesNotFitIsFoundByTheLintAndWhenItsChapterOpensNotAtTheStart) {
    StoryFolder story;
    const std::string long_line(400, 'w');
    auto& one = story.files["chapter_01.toml"];
    const std::string start = "line = \"Start.\"";
    one.replace(one.find(start), start.size(), "line = \"" + long_line + "\"");
    const auto lint = story.lint();
    ASSERT_EQ(lint.size(), 1u);
    EXPECT_TRUE(lint[0].starts_with("chapter_01.toml:8: the line takes")) << lint[0];

    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> start_faults;
    const auto data = load_game_data(DirectoryFileSource(story.folder.path()), assets, measure, start_faults);
    EXPECT_EQ(start_faults, std::vector<std::string>{});

    HeadlessPlatform headless;
    headless.assets = assets;
    headless.save_dir = story.folder.path();
    std::ostringstream trace;
    headless.trace.set_output(&trace);
    Engine engine(headless.platform());
    assemble_game(engine, data);
    engine.start();
    // Opens the chapter when the screen is tapped, as play opens it: inside a tick, before the
    // entities' own ticks.
    struct OpensTheChapterOnATap : Entity {
        OpensTheChapterOnATap() : Entity("opens_the_chapter") {}
        void on_any_tap(double, double) override { engine().change_scene("myroom_chapter_01"); }
    };
    // Opens the chapter twice, going back to the empty scene after the last chapter,
    // myroom_chapter_03, in between. The first opening has to report the long line and the second
    // has to stay silent.
    for (int opening = 0; opening < 2; ++opening) {
        // Checked on the chapter's first tick after the one that opened it.
        engine.change_scene(scene_after_last_chapter(2));
        engine.create<OpensTheChapterOnATap>(0, 0);
        const InputEvent opening_tap = InputEvent::tap(testing::blank_x, testing::blank_y);
        ::testing::internal::CaptureStderr();
        // Each tick has its own capture of stderr, which tells the tick that opens the chapter
        // from the one that checks it.
        engine.tick({&opening_tap, 1});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "not on the tick that opened the chapter";
        ASSERT_NE(chapter_controller_in_scene(engine), nullptr);
        ::testing::internal::CaptureStderr();
        engine.tick();
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (opening == 0) {
            EXPECT_NE(said.find("chapter_01.toml:8: the line takes"), std::string::npos) << said;
            EXPECT_NE(said.find("the chapter plays as written"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "") << "checked once";
        }
        const InputEvent tap = InputEvent::tap(testing::blank_x, testing::blank_y);
        // Runs the chapter's first beat, so that the long line gets into the trace.
        engine.tick({&tap, 1});
    }
    // Found as one unbroken run of 400 letters: the line was neither cut nor left out.
    EXPECT_NE(trace.str().find(long_line), std::string::npos);
}

// How many chapters there are is the list's to say: a story longer than today's plays every
// chapter, Continue opens any chapter that play reaches and no unreached one, and the empty scene
// comes after the last chapter, whatever its number.
TEST(ChapterLibrary, TheNumberOfChaptersIsTheListsToSay) {
    constexpr int count = 21;  // beyond the eighteen chapters of today's story
    StoryFolder story;
    std::string list = "chapters = [\n";
    for (int n = 1; n <= count; ++n) {
        // Takes the scene prefix off: myroom_chapter_07 becomes chapter_07.toml.
        const std::string file = chapter_scene_name(n).substr(std::string("myroom_").size()) + ".toml";
        list += "  \"" + file + "\",\n";
        std::string text = chapter_one;
        text.replace(text.find("number = 1"), 10, "number = " + std::to_string(n));
        // Chapter 20 ends the run; chapter 21 is written but unreached, and leads to the empty scene.
        const std::string next = n < count - 1 ? chapter_scene_name(n + 1)
                                 : n == count - 1 ? std::string("myroom_staytuned")
                                                  : "myroom_chapter_22";
        // For n = 19 this is chapter 20's scene, for 20 myroom_staytuned and for 21
        // myroom_chapter_22.
        text.replace(text.find("myroom_chapter_02"), 17, next);
        story.files[file] = text;
    }
    // Chapter 21 has to be in both lists: chapters makes it part of the story, and unreached
    // accounts for no scene leading to it. Without the second entry the lint would tell it as a
    // chapter that no scene opens.
    story.files[story_file_name] = list + "]\nunreached = [\"chapter_21.toml\"]\n";
    EXPECT_EQ(story.lint(), std::vector<std::string>{});

    // The real manifest, for the menu's buttons.
    std::vector<ManifestFault> manifest_faults;
    const AssetCatalog assets = AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), manifest_faults);
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    const auto data = load_game_data(DirectoryFileSource(story.folder.path()), assets, measure, faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
    // Pairs of the chapter number in the save and the scene that Continue must lead to. 20 is the
    // last one play reaches; 21 is unreached and 22 is no chapter, so for both the tap leaves the
    // main menu open.
    for (const auto& [saved, opened] : std::vector<std::pair<int, std::string>>{
             {1, "myroom_chapter_01"}, {19, "myroom_chapter_19"}, {20, "myroom_chapter_20"},
             {21, "myroom_mainmenu"}, {22, "myroom_mainmenu"}}) {
        HeadlessPlatform headless;
        headless.assets = assets;
        headless.save_dir = story.folder.path();
        std::ofstream(story.folder.path() / "savegame.ini") << "[save1]\ncurrent_chapter=" << saved << "\n";
        Engine engine(headless.platform());
        assemble_game(engine, data);
        engine.start();
        engine.change_scene("myroom_mainmenu");
        engine.tick();
        Entity* button = engine.topmost("button_continue");
        ASSERT_TRUE(button);
        const auto box = engine.bounds(*button);
        ASSERT_TRUE(box);
        const InputEvent tap = InputEvent::tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
        engine.tick({&tap, 1});
        EXPECT_EQ(engine.scene(), opened) << "a saved chapter " << saved;
        if (saved == count) {
            // The unreached chapter is there to be opened by hand, and leads to the empty scene.
            engine.change_scene("myroom_chapter_21");
            engine.tick();
            EXPECT_EQ(engine.scene(), "myroom_chapter_21");
            EXPECT_EQ(engine.count("chapter_21"), 1);
            // The scene after the last chapter is there though no file describes it: 21 chapters
            // give scene 22.
            EXPECT_TRUE(engine.has_scene("myroom_chapter_22"));
        }
    }
}

}  // namespace
}  // namespace summer
