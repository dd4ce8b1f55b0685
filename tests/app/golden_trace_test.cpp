// The golden transcripts: the trace of the real game playing each chapter to its next scene, once
// for every plan of picks, held line by line against the reviewed files in tests/golden. The plans
// come from the chapter files: the same option at every choice (A, B, and C where a choice has
// one, B where it has not), each with the love scores at 0 and, for a chapter that reads a love
// score, at 1. A change that moves any beat, line, speaker, pick, popup, follower count, track,
// sound, save or scene shows here; after an intended one, tools/golden.sh records the files
// afresh and shows the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game.h"
#include "app/game_hooks.h"
#include "content/chapter_library.h"
#include "platform/engine.h"
#include "state/save_file.h"
#include "tests/support/real_chapters.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const fs::path golden_folder = fs::path(SUMMER_SOURCE_DIR) / "tests" / "golden";

struct Plan {
    int chapter = 0;
    std::string picks;  // one letter a choice, in the chapter's order
    bool in_love = false;
    std::string next_scene;  // where the chapter's leave beat goes
    std::string name() const {
        return "chapter_" + two_digits(chapter) + "_" + picks + (in_love ? "_in_love" : "");
    }
};

void PrintTo(const Plan& plan, std::ostream* out) { *out << plan.name(); }

std::vector<Plan> plans() {
    std::vector<Plan> all;
    for (const auto& [number, script] : testing::real_chapters().scripts) {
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

// Chapter 18 is reached by no scene: its playthrough opens its scene first, with the save read.
struct SaveReader : Entity {
    SaveReader() : Entity("save_reader") {}
    void on_game_start() override { load_game(engine()); }
};

std::string play(const Plan& plan, const fs::path& folder) {
    const fs::path save = folder / "save";
    fs::create_directories(save);
    if (plan.chapter > 1) {
        std::ofstream ini(save / save_file_name, std::ios::binary);
        ini << "[save1]\ncurrent_chapter=" << plan.chapter << "\nplayer_name=\"Robin\"\nfollowers=1200\n";
        for (const char* who : {"sophia", "chris", "jacob"}) ini << who << "_love=" << (plan.in_love ? 1 : 0) << '\n';
    }
    std::string replay;
    GameHooks hooks = game_hooks();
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

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the sound device did is not the game's doing: which channel an effect took and whether it
// was still sounding when the sounds were stopped follow the machine's clock, not the ticks (a slow
// or loaded machine finishes an effect sooner in ticks). Those are left out of the comparison.
std::vector<std::string> without_device_timing(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.find(" sound action=stop ") != std::string::npos; });
    for (std::string& line : lines) {
        if (line.find(" sound action=start ") == std::string::npos) continue;
        if (const auto at = line.find(" channel="); at != std::string::npos) {
            const auto end = line.find(' ', at + 1);
            line.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
    }
    return lines;
}

bool recording() { return std::getenv("SUMMER_RECORD_GOLDEN") != nullptr; }

class GoldenTrace : public ::testing::TestWithParam<Plan> {};

TEST_P(GoldenTrace, MatchesTheReviewedTranscript) {
    const Plan& plan = GetParam();
    testing::TempFolder folder;
    const std::string trace = play(plan, folder.path());
    const fs::path file = golden_folder / (plan.name() + ".trace");
    if (recording()) {
        fs::create_directories(golden_folder);
        std::ofstream(file, std::ios::binary) << trace;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file.string() << " does not exist: record it with tools/golden.sh";
    const auto want = without_device_timing(lines_of(std::string(std::istreambuf_iterator<char>(in), {})));
    const auto got = without_device_timing(lines_of(trace));
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 5; ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w && g && *w == *g) continue;
        ADD_FAILURE() << file.filename().string() << ", entry " << i + 1 << ": expected " << (w ? *w : "(end)")
                      << "\n  got " << (g ? *g : "(end)");
        ++shown;
    }
    if (shown) ADD_FAILURE() << "if the change is intended, record the transcripts with tools/golden.sh";
}

INSTANTIATE_TEST_SUITE_P(Chapters, GoldenTrace, ::testing::ValuesIn(plans()),
                         [](const auto& info) { return info.param.name(); });

// Every transcript belongs to a plan: one left over from a chapter's old choices is a fault.
TEST(GoldenTraceFolder, HoldsOnlyTheTranscriptsOfThePlans) {
    std::set<std::string> wanted;
    for (const Plan& plan : plans()) wanted.insert(plan.name() + ".trace");
    std::vector<std::string> extra;
    for (const auto& entry : fs::directory_iterator(golden_folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".trace") && !wanted.contains(name)) {
            if (recording()) {
                fs::remove(entry.path());
            } else {
                extra.push_back(name);
            }
        }
    }
    EXPECT_EQ(extra, std::vector<std::string>{}) << "no plan plays these: tools/golden.sh removes them";
}

}  // namespace
}  // namespace summer
