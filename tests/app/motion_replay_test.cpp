// Motion is drawing only: chapter 1 replayed from New Game (the look chooser, the name prompt,
// choices with their popups) gives the same trace and the same dumps of the state with motion on
// and with the reduced-motion preference.
#include <gtest/gtest.h>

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
    EXPECT_EQ(run_session(args, hooks, out, err), 0) << err.str();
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
    EXPECT_EQ(with_motion, without);
}

}  // namespace
}  // namespace summer
