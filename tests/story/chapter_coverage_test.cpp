// Every path of small chapters: what no path shows is named by its line, a mark moves it apart and
// is held to be true, a gate that the picks always open leaves its other side unshown, and a
// branch beat whose variants read alike is named.
#include "story/chapter_coverage.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"

namespace summer {
namespace {

std::string fixture_text(const std::string& name) {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/tests/story/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return -1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::vector<int> lines(const std::vector<AuthoredText>& texts) {
    std::vector<int> out;
    out.reserve(texts.size());
    for (const auto& text : texts) out.push_back(text.line);
    return out;
}

ChapterCoverage cover(const std::string& text) {
    auto script = testing::script_from_text(text);
    EXPECT_TRUE(script);
    return script ? cover_chapter(script, testing::story_test_assets()) : ChapterCoverage{};
}

std::string with(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The option's tap runs the tap beat that shares the response's frame: the response never shows.
TEST(ChapterCoverage, AResponseThatTheTapBeatOfItsFrameReplacesIsShownByNoPath) {
    const std::string text = fixture_text("shared_frame.toml");
    const ChapterCoverage coverage = cover(text);
    EXPECT_EQ(lines(coverage.unreached), (std::vector<int>{line_of(text, "Response A"), line_of(text, "Response B")}));
    EXPECT_TRUE(coverage.faulty());
    EXPECT_EQ(coverage.texts, 10);  // six lines and two labels shown, the two responses not
    EXPECT_TRUE(coverage.marked.empty());
    EXPECT_TRUE(coverage.never_varying.empty());
    EXPECT_GE(coverage.paths, 2);
}

TEST(ChapterCoverage, AMarkSetsTheUnshownTextsApartAndAPathThatShowsAMarkedTextDisprovesIt) {
    const std::string base = fixture_text("shared_frame.toml");
    const std::string marked = with(base, "kind = \"response\"\n", "kind = \"response\"\nunreached = \"The tap beat runs first.\"\n");
    const ChapterCoverage coverage = cover(marked);
    EXPECT_FALSE(coverage.faulty());
    EXPECT_TRUE(coverage.unreached.empty());
    ASSERT_EQ(lines(coverage.marked), (std::vector<int>{line_of(marked, "Response A"), line_of(marked, "Response B")}));
    EXPECT_EQ(coverage.marked.front().mark_line, line_of(marked, "unreached ="));
    EXPECT_EQ(coverage.marked.front().mark, "The tap beat runs first.");

    const std::string wrong = with(base, "line = \"Five.\"\n", "line = \"Five.\"\nunreached = \"Never read.\"\n");
    const ChapterCoverage disproved = cover(wrong);
    EXPECT_TRUE(disproved.faulty());
    EXPECT_EQ(lines(disproved.shown_marked), std::vector<int>{line_of(wrong, "Five.")});
}

// Both options raise sophia_love, so after the choice the score is above 0 whatever it started
// at; the gate before the choice opens both ways, since paths start with the score at 0 and at 1.
const std::string gated = R"(number = 6
title = " New Hire"
music = "bgm_calm_night"
next_scene = "myroom_chapter_07"

[[beat]]
speaker = "story"
line = "Start."
background = 7

[[beat]]
[beat.by_love]
score = "sophia_love"
zero = { speaker = "Sophia", line = "Early gate, zero." }
more = { speaker = "Sophia", line = "Early gate, more." }

[[beat]]
kind = "choice"
speaker = "player"
line = "Flirt?"
[[beat.option]]
label = "A little"
change = { sophia_love = 1 }
[[beat.option]]
label = "A lot"
change = { sophia_love = 2 }

[[beat]]
kind = "response"
speaker = "player"
[beat.by_choice]
a = "Hi."
b = "Hello there."

[[beat]]
speaker = "story"
[beat.by_choice]
a = "The same words."
b = "The same words."

[[beat]]
[beat.by_love]
score = "sophia_love"
zero = { speaker = "Sophia", line = "Late gate, zero." }
more = { speaker = "Sophia", line = "Late gate, more." }

[[beat]]
kind = "end"

[[beat]]
kind = "leave"
)";

TEST(ChapterCoverage, EachLoveScoreStartsAtZeroAndAboveAndThePicksMoveIt) {
    const ChapterCoverage coverage = cover(gated);
    EXPECT_EQ(lines(coverage.unreached), std::vector<int>{line_of(gated, "Late gate, zero.")});
}

// A branch beat whose entries read alike, and the late gate that every path takes the same way.
TEST(ChapterCoverage, AVariantThatEveryPathShowsTheSameWayIsNamedAtItsFirstText) {
    const int late_gate = line_of(gated, "Late gate, zero.");
    EXPECT_EQ(lines(cover(gated).never_varying), (std::vector<int>{line_of(gated, "a = \"The same words.\""), late_gate}));
    // Words alike with speakers apart are two ways.
    const std::string speakers = with(gated, "a = \"The same words.\"\nb = \"The same words.\"",
                                      "a = { speaker = \"Chris\", line = \"The same words.\" }\n"
                                      "b = { speaker = \"Jacob\", line = \"The same words.\" }");
    EXPECT_EQ(lines(cover(speakers).never_varying), std::vector<int>{late_gate});
}

TEST(ChapterCoverage, TheLookChooserAndTheNamePromptArePlayedThrough) {
    const ChapterCoverage coverage = cover(fixture_text("look_and_name.toml"));
    EXPECT_TRUE(coverage.unreached.empty()) << coverage.unreached.front().text;
    EXPECT_EQ(coverage.texts, 5);
}

}  // namespace
}  // namespace summer
