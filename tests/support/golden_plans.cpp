// Playing the plans.
#include "tests/support/golden_plans.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/game.h"
#include "app/game_hooks.h"
#include "content/chapter_library.h"
#include "platform/engine.h"
#include "state/save_file.h"
#include "tests/support/real_chapters.h"

namespace summer::testing {

namespace fs = std::filesystem;

std::string Plan::name() const { return "chapter_" + two_digits(chapter) + "_" + picks + (in_love ? "_in_love" : ""); }

void PrintTo(const Plan& plan, std::ostream* out) { *out << plan.name(); }

std::vector<Plan> plans() {
    std::vector<Plan> all;
    for (const auto& [number, script] : real_chapters().scripts) {
        std::vector<std::size_t> options;
        for (const Beat& beat : script->beats) {
            if (beat.kind == BeatKind::choice) options.push_back(beat.options.size());
        }
        const bool love = !script->love_scores_read().empty();
        std::set<std::string> seen;
        for (std::size_t letter = 0; letter < 3; ++letter) {
            std::string picks;
            for (std::size_t count : options) picks += static_cast<char>('a' + std::min(letter, count - 1));
            if (picks.empty()) picks = "a";
            if (!seen.insert(picks).second) continue;
            all.push_back({number, picks, false, script->next_scene});
            if (love) all.push_back({number, picks, true, script->next_scene});
        }
    }
    return all;
}

namespace {

// Chapter 18 is reached by no scene: its playthrough opens its scene first, with the save read.
struct SaveReader : Entity {
    SaveReader() : Entity("save_reader") {}
    void on_game_start() override { load_game(engine()); }
};

}  // namespace

std::string play_plan(const Plan& plan, const fs::path& folder, const TickObserver& observer) {
    const fs::path save = folder / "save";
    fs::create_directories(save);
    if (plan.chapter > 1) {
        std::ofstream ini(save / save_file_name, std::ios::binary);
        ini << "[save1]\ncurrent_chapter=" << plan.chapter << "\nplayer_name=\"Robin\"\nfollowers=1200\n";
        for (const char* who : {"sophia", "chris", "jacob"}) ini << who << "_love=" << (plan.in_love ? 1 : 0) << '\n';
    }
    std::string replay;
    GameHooks hooks = game_hooks();
    hooks.tick_observer = observer;
    if (plan.chapter == 1) {
        replay = "wait 30\ntap 400 300\nwait 60\ntap button_newgame\nwait 5\ntype Robin\n";
    } else if (plan.chapter <= 17) {
        replay = "wait 30\ntap 400 300\nwait 60\ntap button_continue\nwait 5\n";
    } else {
        const auto assemble = hooks.assemble;
        const int chapter = plan.chapter;
        hooks.assemble = [assemble, chapter](Engine& engine, std::shared_ptr<const GameData> data) {
            assemble(engine, std::move(data));
            engine.add_persistent([] { return std::make_unique<SaveReader>(); });
            engine.set_first_scene(chapter_scene_name(chapter));
        };
        replay = "wait 5\n";
    }
    // The chapter ends where its file says, with the next chapter saved; then the store as the
    // chapter leaves it: every score the picks moved, and the last popup.
    replay += "play " + plan.picks + "\nexpect scene " + plan.next_scene + "\nexpect store current_chapter " +
              std::to_string(plan.chapter + 1) + "\ndump\nquit\n";
    const fs::path replay_file = folder / "plan.replay";
    std::ofstream(replay_file, std::ios::binary) << replay;
    const std::vector<std::string> args{"--offscreen", "--replay", replay_file.string(), "--save-dir", save.string(),
                                        "--assets", SUMMER_ASSETS_DIR, "--trace", "--seed", "1"};
    std::ostringstream out, err;
    const int code = run_session(args, hooks, out, err);
    EXPECT_EQ(code, exit_ok) << err.str();
    // Whether a sound played once is still playing when all sounds stop depends on the audio
    // device's clock, not on the game (ticks run back to back here): those lines are left out.
    std::string kept;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" sound action=stop ") == std::string::npos) kept += line + "\n";
    }
    return kept;
}

}  // namespace summer::testing
