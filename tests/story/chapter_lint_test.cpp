// The lint on a small valid chapter and on copies of it with one fault each: every message names
// the file and the line a writer has to fix.
#include "story/chapter_lint.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/headless/headless_renderer.h"
#include "story/script_loader.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

const std::string valid_chapter = R"(number = 12
title = "   Missing"
music = "bgm_calm_night"
next_scene = "myroom_chapter_13"

[[beat]]  # b0
frame = 0
speaker = "story"
line = "Start."
background = 28

[[beat]]  # b1
frame = 1
speaker = "Chandra"
line = "Lily is missing."

[[beat]]  # b2
frame = 2
speaker = "Sophia"
line = "Hi {name}, you have {followers} followers."
sounds = ["sfx_thud"]

[[beat]]  # b3
frame = 3
kind = "choice"
speaker = "story"
line = "Search the woods?"
options = ["Yes", "Why me?", "Not sure"]

[[beat]]  # b4
frame = 4
kind = "response"
speaker = "Chandra"
[beat.by_choice]  # r4
a = "Good."
b = "Because."
c = "Think about it."

[[beat]]  # b5
frame = 5
speaker = "player"
line = "Let's go."
music = "bgm_possible"

[[beat]]  # b6
frame = 6
kind = "end"

[[beat]]  # b7
frame = 7
kind = "leave"
)";

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return -1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::vector<std::string> lint_text(const std::string& text) {
    ScriptLoad load = load_chapter_script(text, "chapter_12.toml");
    std::vector<std::string> out;
    for (const auto& fault : load.faults) out.push_back(fault.to_string());
    if (!load.script) return out;
    AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;  // 10 pixels a character, rows 24 pixels high
    for (const auto& fault : lint_chapter(*load.script, assets, measure)) out.push_back(fault.to_string());
    return out;
}

TEST(ChapterLint, AValidChapterHasNoFault) { EXPECT_EQ(lint_text(valid_chapter), std::vector<std::string>{}); }

TEST(ChapterLint, TheDialogueBoxHoldsFourRowsOfTheDialogueFont) {
    FixedWidthMeasure measure;
    EXPECT_EQ(dialogue_rows_that_fit(measure), 4);
}

struct Expected {
    std::string marker;   // a text on the line the fault must name
    std::string message;
};

struct LintCase {
    std::string name;
    std::string from;  // the valid chapter's text to replace
    std::string to;
    std::vector<Expected> faults;
};

class LintFaults : public ::testing::TestWithParam<LintCase> {};

TEST_P(LintFaults, EachFaultIsReportedWithItsFileAndLine) {
    const LintCase& c = GetParam();
    std::string text = valid_chapter;
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::vector<std::string> expected;
    for (const Expected& e : c.faults) {
        const int line = line_of(text, e.marker);
        ASSERT_GT(line, 0) << e.marker;
        expected.push_back("chapter_12.toml:" + std::to_string(line) + ": " + e.message);
    }
    EXPECT_EQ(lint_text(text), expected);
}

const std::string long_line(
    "This line goes on and on about the woods and the lake and the night and the search and the "
    "flashlights and the calls and the silence and the cold and the trees and the path and the "
    "ravine and the morning that will not come, and the lake again, and the boats and the dock and "
    "the long walk home, far too long for the box.");

INSTANTIATE_TEST_SUITE_P(
    Kinds, LintFaults,
    ::testing::Values(
        LintCase{"frame_without_beat",
                 "[[beat]]  # b2\nframe = 2\nspeaker = \"Sophia\"\nline = \"Hi {name}, you have {followers} followers.\"\nsounds = [\"sfx_thud\"]\n\n",
                 "",
                 {{"# b3", "frame 2 has no beat"}}},
        LintCase{"choice_without_response", "kind = \"response\"", "kind = \"plain\"",
                 {{"# b3", "the choice at frame 3 has no response beat at frame 4"}}},
        LintCase{"response_without_a_code", "c = \"Think about it.\"\n", "",
                 {{"# r4", "the response at frame 4 has no line for option c"}}},
        LintCase{"speaker_in_the_wrong_case", "speaker = \"Chandra\"\nline = \"Lily", "speaker = \"chandra\"\nline = \"Lily",
                 {{"speaker = \"chandra\"", "unknown speaker 'chandra' (did you mean 'Chandra'? case matters)"}}},
        LintCase{"unknown_background_index", "background = 28", "background = 42",
                 {{"background = 42", "unknown background 42"}}},
        LintCase{"unknown_background_name", "background = 28", "background = \"bg_beach\"",
                 {{"background = \"bg_beach\"", "unknown background 'bg_beach'"}}},
        LintCase{"unknown_music", "music = \"bgm_possible\"", "music = \"bgm_possibel\"",
                 {{"music = \"bgm_possibel\"", "unknown music 'bgm_possibel'"}}},
        LintCase{"unknown_sound", "sounds = [\"sfx_thud\"]", "sounds = [\"sfx_thump\"]",
                 {{"sounds = [\"sfx_thump\"]", "unknown sound 'sfx_thump'"}}},
        LintCase{"line_too_long", "line = \"Lily is missing.\"", "line = \"" + long_line + "\"",
                 {{"line = \"This line", "the line takes 5 rows; the dialogue box holds 4"}}},
        LintCase{"too_many_rows", "line = \"Lily is missing.\"", "line = \"One#Two#Three#Four#Five\"",
                 {{"line = \"One#", "the line takes 5 rows; the dialogue box holds 4"}}},
        LintCase{"option_too_wide", "\"Not sure\"]", "\"Not sure, let me think about it\"]",
                 {{"options = ", "option c label 'Not sure, let me think about it' is 310 pixels wide; "
                                 "its button has room for 276"}}},
        LintCase{"option_with_two_rows", "\"Why me?\"", "\"Why#me?\"",
                 {{"options = ", "option b label 'Why#me?' takes 2 rows; its button holds one"}}},
        LintCase{"unknown_placeholder", "Hi {name}", "Hi {nmae}",
                 {{"line = \"Hi {nmae}", "unknown placeholder '{nmae}': a line may insert only {name} and {followers}"}}},
        LintCase{"end_beat_in_the_wrong_frame", "frame = 6\nkind = \"end\"", "frame = 6\nspeaker = \"story\"\nline = \"Home.\"",
                 {{"# b6", "the chapter has no end beat at frame 6, the frame before the leave beat"}}},
        LintCase{"end_beat_too_early", "speaker = \"player\"\nline = \"Let's go.\"\nmusic = \"bgm_possible\"\n",
                 "kind = \"end\"\n",
                 {{"# b5", "an end beat at frame 5: the end beat belongs to the frame before the leave beat (frame 6)"}}},
        LintCase{"branch_without_an_option", "line = \"Let's go.\"\nmusic = \"bgm_possible\"\n",
                 "music = \"bgm_possible\"\n[beat.by_choice]  # c5\na = \"Go.\"\nb = \"Fine.\"\n",
                 {{"# c5", "frame 5 has no entry for option c, which the choice at frame 3 offers: a tap "
                           "there would do nothing"}}},
        LintCase{"branch_before_any_choice", "line = \"Lily is missing.\"\n", "[beat.by_choice]  # c1\nb = \"Lily?\"\n",
                 {{"# c1", "frame 1 has no entry for option a, the only option before any choice: a tap "
                           "there would do nothing"},
                  {"b = \"Lily?\"", "frame 1 has an entry for option b, but no choice comes before it"}}},
        LintCase{"two_tap_beats_in_a_frame", "frame = 2\n", "frame = 1\n",
                 {{"# b2", "frame 1 holds two tap beats; one is never run"}, {"# b3", "frame 2 has no beat"}}}),
    [](const auto& info) { return info.param.name; });

struct StructureCase {
    std::string name;
    std::string from;
    std::string to;
    Expected fault;
};

class StructureFaults : public ::testing::TestWithParam<StructureCase> {};

TEST_P(StructureFaults, AFileThatIsNoChapterIsReportedAtItsLine) {
    const StructureCase& c = GetParam();
    std::string text = valid_chapter;
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const auto faults = lint_text(text);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), "chapter_12.toml:" + std::to_string(line_of(text, c.fault.marker)) + ": " + c.fault.message);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StructureFaults,
    ::testing::Values(
        StructureCase{"unknown_key", "speaker = \"Chandra\"", "speker = \"Chandra\"",
                      {"speker", "unknown key 'speker'"}},
        StructureCase{"unknown_kind", "kind = \"leave\"", "kind = \"exit\"",
                      {"kind = \"exit\"", "unknown kind 'exit' (plain, choice, response, end, leave, look or name)"}},
        StructureCase{"frames_out_of_order", "frame = 1\n", "frame = 9\n",
                      {"# b2", "frame 2 comes after frame 9: beats are written in frame order"}},
        StructureCase{"one_option", "options = [\"Yes\", \"Why me?\", \"Not sure\"]", "options = [\"Yes\"]",
                      {"options = ", "options must be a list of two or three labels"}},
        StructureCase{"by_choice_with_a_wrong_key", "c = \"Think about it.\"", "d = \"Think about it.\"",
                      {"d = \"Think", "by_choice entries are a, b and c (options A, B, C), not 'd'"}},
        StructureCase{"header_without_name", "[[beat]]  # b7", "[[\n[[beat]]  # b7",
                      {"[[\n[[beat]]  # b7", "a table header needs a name, as in [[beat]]"}},
        StructureCase{"brace_in_a_list", "\"Why me?\"", "}Why me?\"",
                      {"options = ", "a '}' inside a list: close the list with ']' first"}},
        StructureCase{"non_ascii_key", "speaker = \"player\"", "spëaker = \"player\"",
                      {"spëaker", "non-ASCII character outside a string or comment"}}),
    [](const auto& info) { return info.param.name; });

TEST(ChapterLint, AnUnparsableFileGivesTheParsersMessageAtItsLine) {
    std::string text = valid_chapter;
    text.replace(text.find("frame = 5\n"), 10, "frame = = 5\n");
    const auto faults = lint_text(text);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("chapter_12.toml:" + std::to_string(line_of(text, "frame = = 5")) + ": "))
        << faults[0];
}

// Damaged copies of a valid chapter (bytes changed, dropped or doubled) never crash the reader or
// the lint, and a file that cannot be read as a chapter always says why.
TEST(ChapterLint, DamagedFilesGiveFaultsNotCrashes) {
    std::mt19937 random(20260622);
    using namespace std::string_literals;
    const std::string bytes = "\0\n\"#=[]{}.,'\\ az09\xc3\xa9\xff"s;
    for (int round = 0; round < 1500; ++round) {
        std::string text = valid_chapter;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = bytes[random() % bytes.size()]; break;
                case 1: text.erase(at, 1 + random() % 8); break;
                default: text.insert(at, text.substr(at, 1 + random() % 40)); break;
            }
        }
        ScriptLoad load = load_chapter_script(text, "chapter_12.toml");
        if (!load.script) {
            EXPECT_FALSE(load.faults.empty()) << text;
            continue;
        }
        AssetCatalog assets = testing::story_test_assets();
        FixedWidthMeasure measure;
        lint_chapter(*load.script, assets, measure);
    }
}

}  // namespace
}  // namespace summer
