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

#include "tests/support/golden_plans.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const fs::path golden_folder = fs::path(SUMMER_SOURCE_DIR) / "tests" / "golden";

using testing::Plan;
using testing::plans;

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
    const std::string trace = testing::play_plan(plan, folder.path());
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
