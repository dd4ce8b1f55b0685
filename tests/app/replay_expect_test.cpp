// The replay's expect commands in a session of the real game: a script that holds what the
// chapter file says of its first beat passes, and each wrong expectation stops the replay at its
// line with what it expected and what the game held, exit code 3.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_hooks.h"
#include "content/chapter_library.h"
#include "platform/trace.h"
#include "state/store.h"
#include "tests/support/real_chapters.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

// Chapter 1's first beat as its file writes it.
struct FirstBeat {
    std::string speaker;
    std::string line;
};

FirstBeat first_beat_of_chapter_one() {
    const auto& beat = testing::real_chapter(1)->beats.front();
    return {beat.body.fields.speaker.value_or(""), beat.body.fields.line.value_or("")};
}

struct Outcome {
    int code = -1;
    std::string err;
};

// The title, New Game and the first tap of the story; `checks` come after it, from line 8 of the
// script on.
Outcome play_with(const std::string& checks) {
    testing::TempFolder folder;
    const std::string script = "wait 30\ntap 400 300\nwait 60\nexpect scene myroom_mainmenu\ntap button_newgame\n"
                               "wait 5\ntap 400 590\n" + checks + "quit\n";
    const fs::path file = folder.path() / "r.replay";
    std::ofstream(file, std::ios::binary) << script;
    const std::vector<std::string> args{"--offscreen", "--replay", file.string(), "--save-dir",
                                        (folder.path() / "save").string(), "--assets", SUMMER_ASSETS_DIR,
                                        "--seed", "1"};
    std::ostringstream out, err;
    Outcome run;
    run.code = run_session(args, game_hooks(), out, err);
    run.err = err.str();
    return run;
}

TEST(ReplayExpect, TheFactsOfTheFirstBeatPass) {
    const FirstBeat first = first_beat_of_chapter_one();
    const Outcome run = play_with("expect scene myroom_chapter_01\nexpect frame 1\nexpect speaker " + first.speaker +
                              "\nexpect line " + first.line +
                              "\nexpect store player_name " + Store().player_name +
                              "\nexpect store current_chapter 1.000001\n");
    EXPECT_EQ(run.code, exit_ok) << run.err;
}

TEST(ReplayExpect, AWrongExpectationStopsAtItsLineWithWhatTheGameHeld) {
    const FirstBeat first = first_beat_of_chapter_one();
    struct Case {
        std::string check;
        std::string message;
    } cases[] = {
        {"expect line Hello.\n", "r.replay:8: expected line \"Hello.\", got " + quote_text(first.line)},
        {"expect line\n", "r.replay:8: expected line \"\", got " + quote_text(first.line)},
        {"expect speaker Sophia\n", "r.replay:8: expected speaker Sophia, got " + first.speaker},
        {"expect frame 1\nexpect frame 2\n", "r.replay:9: expected frame 2, got 1"},
        {"expect scene myroom_mainmenu\n", "r.replay:8: expected scene myroom_mainmenu, got myroom_chapter_01"},
        // The player's name and followers as a new game starts them.
        {"expect store player_name Sam\n", "r.replay:8: expected store player_name \"Sam\", got " + quote_text(Store().player_name)},
        {"expect store followers -1\n", "r.replay:8: expected store followers -1, got " + format_number(Store().followers)},
    };
    for (const Case& c : cases) {
        const Outcome run = play_with(c.check);
        EXPECT_EQ(run.code, exit_replay_failed) << c.check;
        EXPECT_NE(run.err.find("/" + c.message + "\n"), std::string::npos) << c.check << run.err;
    }
}

// Before the story opens, the line and the speaker are nobody's: said, not guessed.
TEST(ReplayExpect, OutsideAChapterThereIsNoStoryOnScreen) {
    testing::TempFolder folder;
    const fs::path file = folder.path() / "r.replay";
    std::ofstream(file, std::ios::binary) << "expect scene title\nexpect speaker story\n";
    const std::vector<std::string> args{"--offscreen", "--replay", file.string(), "--save-dir",
                                        (folder.path() / "save").string(), "--assets", SUMMER_ASSETS_DIR};
    std::ostringstream out, err;
    EXPECT_EQ(run_session(args, game_hooks(), out, err), exit_replay_failed);
    EXPECT_NE(err.str().find("r.replay:2: expected speaker story, got no story on screen (scene title)"),
              std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace summer
