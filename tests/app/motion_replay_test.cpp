// Motion is drawing only: chapter 1 replayed from New Game (the look chooser, the name prompt,
// choices with their popups) gives the same trace and the same dumps of the state with motion on
// and with the reduced-motion preference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_hooks.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

std::string play(const fs::path& folder, const std::string& script, bool reduced_motion) {
    const fs::path save = folder / "save";
    fs::create_directories(save);
    std::ofstream(save / "preferences.ini") << "[preferences]\nreduced_motion=" << (reduced_motion ? 1 : 0) << '\n';
    const fs::path file = folder / "r.replay";
    std::ofstream(file, std::ios::binary) << script;
    const std::vector<std::string> args{"--offscreen", "--replay", file.string(), "--shots",
                                        (folder / "shots").string(), "--save-dir", save.string(),
                                        "--assets", SUMMER_ASSETS_DIR, "--trace", "--seed", "7"};
    const GameHooks hooks = game_hooks();
    std::ostringstream out;
    std::ostringstream err;
    // With a sound device, whether an effect is still playing when the music changes (and so is
    // stopped in the trace) depends on the audio thread and the wall clock, not on the game: both
    // runs play silently.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(run_session(args, hooks, out, err), 0) << err.str();
    if (driver) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    return out.str();
}

TEST(Motion, AReplayGivesTheSameTraceAndStateWithMotionOnAndOff) {
    std::ifstream in(fs::path(SUMMER_SOURCE_DIR) / "tests/story/replays/chapter_one_shots.replay");
    std::ostringstream script;
    script << in.rdbuf();
    ASSERT_FALSE(script.str().empty());
    // A dump after every screenshot, and the rest of chapter 1 tapped through to its end.
    std::string text;
    std::istringstream lines(script.str());
    for (std::string line; std::getline(lines, line);) {
        if (line == "quit") continue;
        text += line + '\n';
        if (line.rfind("shot ", 0) == 0) text += "dump\n";
    }
    // A tap where option A stands picks it when a choice is on show and is a plain tap otherwise.
    for (int i = 0; i < 200; ++i) text += "tap 400 590\nwait 12\ntap 450 200\nwait 3\n";
    text += "dump\n";
    testing::TempFolder moving;
    testing::TempFolder still;
    const std::string with_motion = play(moving.path(), text, false);
    const std::string without = play(still.path(), text, true);
    EXPECT_GT(std::count(with_motion.begin(), with_motion.end(), '\n'), 300);
    EXPECT_NE(with_motion.find("pick chapter=1"), std::string::npos);
    EXPECT_NE(with_motion.find("dump tick="), std::string::npos);
    // Line by line, so that a difference is reported where it starts.
    std::istringstream a(with_motion);
    std::istringstream b(without);
    std::string line_a;
    std::string line_b;
    int line = 0;
    while (std::getline(a, line_a)) {
        ++line;
        ASSERT_TRUE(std::getline(b, line_b)) << "the still run ends before line " << line;
        ASSERT_EQ(line_a, line_b) << "line " << line;
    }
    EXPECT_FALSE(std::getline(b, line_b)) << "the still run goes on after line " << line << ": " << line_b;
}

}  // namespace
}  // namespace summer
