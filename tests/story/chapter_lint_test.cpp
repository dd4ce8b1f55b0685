// The lint on a small valid chapter and on copies of it with one fault each: every message names
// the file and the line a writer has to fix.
#include "story/chapter_lint.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/headless/headless_renderer.h"
#include "story/script_loader.h"
#include "tests/story/story_fixture.h"
#include "tests/support/game_cast.h"

namespace summer {
namespace {

const std::string valid_chapter = R"(number = 12
title = "   Missing"
music = "bgm_calm_night"
next_scene = "myroom_chapter_13"

[[beat]]  # b0
speaker = "story"
line = "Start."
background = 28

[[beat]]  # b1
speaker = "Chandra"
line = "Lily is missing."

[[beat]]  # b2
speaker = "Sophia"
line = "Hi {name}, you have {followers} followers."
sounds = ["sfx_thud"]

[[beat]]  # b3
kind = "choice"
speaker = "story"
line = "Search the woods?"
[[beat.option]]  # o3a
label = "Yes"
change = { chandra_friend = 1 }
popup = "Chandra Friend +1"
[[beat.option]]
label = "Why me?"
[[beat.option]]
label = "Not sure"

[[beat]]  # b4
kind = "response"
speaker = "Chandra"
[beat.by_choice]  # r4
a = "Good."
b = "Because."
c = "Think about it."

[[beat]]  # b5
speaker = "player"
line = "Let's go."
music = "bgm_possible"

[[beat]]  # b6
kind = "end"

[[beat]]  # b7
kind = "leave"
)";

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return -1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Runs a text the whole way: load, then lint, with both sets of faults as strings in one list.
// Loader faults come first. If the loader gives no script, the list ends there, because there is
// nothing to lint. The file name passed in is the one every expected message starts with.
std::vector<std::string> lint_text(const std::string& text) {
    ScriptLoad load = load_chapter_script(text, "chapter_12.toml");
    std::vector<std::string> out;
    for (const auto& fault : load.faults) out.push_back(fault.to_string());
    if (!load.script) return out;
    // The cast is attached between the two steps, so the lint runs on a script that has the game's
    // characters.
    load.script->cast = testing::shared_game_cast();
    AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;  // 10 pixels a character, rows 24 pixels high
    for (const auto& fault : lint_chapter(*load.script, assets, measure)) out.push_back(fault.to_string());
    return out;
}

// The other cases compare against this text with one edit, so a fault in the base itself would
// show up in them as well. If this test fails, look here first.
TEST(ChapterLint, AValidChapterHasNoFault) { EXPECT_EQ(lint_text(valid_chapter), std::vector<std::string>{}); }

// Ties the "holds 4" in the expected messages below to the measured box, using the same fixed row
// height as lint_text.
TEST(ChapterLint, TheDialogueBoxHoldsFourRowsOfTheDialogueFont) {
    FixedWidthMeasure measure;
    EXPECT_EQ(dialogue_rows_that_fit(measure), 4);
}

// A fault as the case tables write it, without the file and line, which the tests work out from
// the marker.
struct Expected {
    std::string marker;   // a text on the line the fault must name
    // The words after the "chapter_12.toml:<line>: " prefix, compared exactly.
    std::string message;
};

// One edit to the valid chapter and the complete list of faults it must cause.
struct LintCase {
    // Becomes part of the test's name, so it must be unique in its table and use only letters,
    // digits and underscores.
    std::string name;
    // Only the first occurrence is replaced, so this must be long enough to single out the
    // intended place.
    std::string from;  // the valid chapter's text to replace
    std::string to;
    // In the order they are reported. A fault missing from this list fails the case just as a
    // wrong one does.
    std::vector<Expected> faults;
};

class LintFaults : public ::testing::TestWithParam<LintCase> {};

TEST_P(LintFaults, EachFaultIsReportedWithItsFileAndLine) {
    const LintCase& c = GetParam();
    std::string text = valid_chapter;
    const auto at = text.find(c.from);
    // Stops a case whose text to replace no longer occurs in the base: replacing at npos would
    // throw instead of naming the stale text.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::vector<std::string> expected;
    for (const Expected& e : c.faults) {
        // Looked up in the edited text, since an edit may add or remove lines and shift those
        // after it.
        const int line = line_of(text, e.marker);
        ASSERT_GT(line, 0) << e.marker;
        expected.push_back("chapter_12.toml:" + std::to_string(line) + ": " + e.message);
    }
    EXPECT_EQ(lint_text(text), expected);
}

// Has no # in it, so its five rows come from wrapping alone. The too_many_rows case reaches five
// by explicit breaks instead.
const std::string long_line(
    "This line goes on and on about the woods and the lake and the night and the search and the "
    "flashlights and the calls and the silence and the cold and the trees and the path and the "
    "ravine and the morning that will not come, and the lake again, and the boats and the dock and "
    "the long walk home, far too long for the box.");

// Some expected numbers come from the fixed measure: the wide option label has 31 characters, so
// it is 310 pixels, and with room for 276 the longest label that fits has 27. Four # marks in
// "One#Two#Three#Four#Five" make five rows. Before any choice the pick counts as option A, so the
// branch moved to b1 is faulted twice: for lacking a, and for offering b. Removing the choice also
// faults two places, its options and the response after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LintFaults,
    ::testing::Values(
        LintCase{"choice_without_response", "kind = \"response\"", "kind = \"plain\"",
                 {{"# b3", "the choice has no response beat (kind = \"response\") right after it"}}},
        LintCase{"response_after_no_choice", "[[beat]]  # b3\nkind = \"choice\"", "[[beat]]  # b3\nkind = \"plain\"",
                 {{"# o3a", "options belong to a choice beat (kind = \"choice\")"},
                  {"# b4", "a response beat comes right after its choice beat, and none comes before this one"}}},
        LintCase{"response_without_a_code", "c = \"Think about it.\"\n", "",
                 {{"# r4", "the response has no line for option c"}}},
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
        LintCase{"option_too_wide", "\"Not sure\"", "\"Not sure, let me think about it\"",
                 {{"label = \"Not sure,", "option c label 'Not sure, let me think about it' is 310 pixels wide; "
                          "its button has room for 276"}}},
        LintCase{"option_with_two_rows", "\"Why me?\"", "\"Why#me?\"",
                 {{"label = \"Why#me", "option b label 'Why#me?' takes 2 rows; its button holds one"}}},
        LintCase{"effect_on_the_story_itself", "change = { chandra_friend = 1 }", "change = { current_chapter = 1 }",
                 {{"change = { current", "a pick cannot change 'current_chapter': it changes a score such as "
                                         "chris_friend or sophia_love, or popularity, fitness, brains, gpa or followers"}}},
        LintCase{"unknown_placeholder", "Hi {name}", "Hi {nmae}",
                 {{"line = \"Hi {nmae}", "unknown placeholder '{nmae}': a line may insert only {name} and {followers}"}}},
        LintCase{"end_beat_replaced", "[[beat]]  # b6\nkind = \"end\"", "[[beat]]  # b6\nspeaker = \"story\"\nline = \"Home.\"",
                 {{"# b7", "the chapter has no end beat (kind = \"end\") right before its leave beat"}}},
        LintCase{"end_beat_too_early", "speaker = \"player\"\nline = \"Let's go.\"\nmusic = \"bgm_possible\"\n",
                 "kind = \"end\"\n",
                 {{"# b5", "an end beat here: the end beat comes right before the leave beat, and nowhere else"}}},
        LintCase{"branch_without_an_option", "line = \"Let's go.\"\nmusic = \"bgm_possible\"\n",
                 "music = \"bgm_possible\"\n[beat.by_choice]  # c5\na = \"Go.\"\nb = \"Fine.\"\n",
                 {{"# c5", "the beat has no entry for option c, which the choice at line 20 offers: a tap "
                           "there would do nothing"}}},
        LintCase{"branch_before_any_choice", "line = \"Lily is missing.\"\n", "[beat.by_choice]  # c1\nb = \"Lily?\"\n",
                 {{"# c1", "the beat has no entry for option a, the only option before any choice: a tap "
                           "there would do nothing"},
                  {"b = \"Lily?\"", "the beat has an entry for option b, but no choice comes before it"}}},
        LintCase{"unreached_without_a_reason", "[beat.by_choice]  # r4\n", "unreached = \"\"\n[beat.by_choice]  # r4\n",
                 {{"unreached = ", "unreached says why no path shows these texts: write the reason"}}},
        LintCase{"unreached_not_a_text", "[beat.by_choice]  # r4\n", "unreached = true\n[beat.by_choice]  # r4\n",
                 {{"unreached = ", "unreached must be a text in quotes"}}},
        LintCase{"unreached_over_no_text", "kind = \"end\"\n", "kind = \"end\"\nunreached = \"Never read.\"\n",
                 {{"unreached = ", "unreached marks texts that no path shows, and this table has none"}}},
        LintCase{"unreached_on_an_option", "label = \"Why me?\"\n", "label = \"Why me?\"\nunreached = \"Never read.\"\n",
                 {{"unreached = ", "unknown key 'unreached' (an option has label, change and popup)"}}},
        LintCase{"a_beat_after_the_leave_beat", "kind = \"leave\"\n", "kind = \"leave\"\n\n[[beat]]  # b8\nspeaker = \"story\"\nline = \"Lost.\"\n",
                 {{"# b8", "a beat after the leave beat is never reached"}}}),
    [](const auto& info) { return info.param.name; });

// Like LintCase, but with a single fault, for edits that break the shape of the file rather than
// its content.
struct StructureCase {
    std::string name;
    std::string from;
    std::string to;
    Expected fault;
};

class StructureFaults : public ::testing::TestWithParam<StructureCase> {};

// Compares only the first fault, so further faults that follow from the same broken structure do
// not fail the case. The first one must still carry the right line, because it is the one a writer
// fixes first.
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

// Markers name the line to blame, which is not always the edited one: with two options deleted,
// the fault is at the remaining option, # o3a. The marker for the nameless header runs over the
// line break, because a lone "[[" would match the first beat of the file. Its line is that of the
// stray header, not of the beat below it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StructureFaults,
    ::testing::Values(
        StructureCase{"unknown_key", "speaker = \"Chandra\"", "speker = \"Chandra\"",
                      {"speker", "unknown key 'speker'"}},
        StructureCase{"unknown_kind", "kind = \"leave\"", "kind = \"exit\"",
                      {"kind = \"exit\"", "unknown kind 'exit' (plain, choice, response, end, leave, look or name)"}},
        StructureCase{"a_typed_frame", "[[beat]]  # b2\n", "[[beat]]  # b2\nframe = 2\n",
                      {"frame = 2", "a beat's frame is its place in the file: leave frame out"}},
        StructureCase{"same_frame_after_no_response", "[[beat]]  # b2\n", "[[beat]]  # b2\nsame_frame = true\n",
                      {"# b2", "same_frame = true puts a tap beat at the frame of the response beat right before "
                               "it, and no response beat comes right before this one"}},
        StructureCase{"a_label_twice", "line = \"Lily is missing.\"\n\n[[beat]]  # b2\n",
                      "line = \"Lily is missing.\"\nlabel = \"lake\"\n\n[[beat]]  # b2\nlabel = \"lake\"\n",
                      {"# b2", "a second beat labelled 'lake': a label names one beat"}},
        StructureCase{"options_as_a_list", "[[beat.option]]  # o3a\nlabel = \"Yes\"", "options = [\"Yes\"]\n[[beat.option]]  # o3a\nlabel = \"Yes\"",
                      {"options = ", "options are written as [[beat.option]] tables, one an option, each with its label"}},
        StructureCase{"one_option", "[[beat.option]]\nlabel = \"Why me?\"\n[[beat.option]]\nlabel = \"Not sure\"\n", "",
                      {"# o3a", "a choice has two or three [[beat.option]] tables"}},
        StructureCase{"an_option_without_its_label", "[[beat.option]]\nlabel = \"Why me?\"",
                      "[[beat.option]]  # o3b\npopup = \"Hm.\"", {"# o3b", "an option needs its label"}},
        StructureCase{"a_change_of_two_fields", "change = { chandra_friend = 1 }", "change = { chandra_friend = 1, chandra_love = 1 }",
                      {"change = {", "change names one field and how much it moves: change = { chris_friend = 1 }"}},
        StructureCase{"by_choice_with_a_wrong_key", "c = \"Think about it.\"", "d = \"Think about it.\"",
                      {"d = \"Think", "by_choice entries are a, b and c (options A, B, C), not 'd'"}},
        StructureCase{"header_without_name", "[[beat]]  # b7", "[[\n[[beat]]  # b7",
                      {"[[\n[[beat]]  # b7", "a table header needs a name, as in [[beat]]"}},
        StructureCase{"brace_in_a_list", "sounds = [\"sfx_thud\"]", "sounds = [}\"sfx_thud\"]",
                      {"sounds = [}", "a '}' inside a list: close the list with ']' first"}},
        StructureCase{"non_ascii_key", "speaker = \"player\"", "spëaker = \"player\"",
                      {"spëaker", "non-ASCII character outside a string or comment"}}),
    [](const auto& info) { return info.param.name; });

// A syntax error yields no script, so the lint does not run and exactly one fault is expected.
// Only the file and line prefix is checked, which leaves the parser free to word its message.
TEST(ChapterLint, AnUnparsableFileGivesTheParsersMessageAtItsLine) {
    std::string text = valid_chapter;
    text.replace(text.find("music = \"bgm_possible\"\n\n"), 23, "music = = \"bgm_possible\"\n");
    const auto faults = lint_text(text);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("chapter_12.toml:" + std::to_string(line_of(text, "music = = ")) + ": "))
        << faults[0];
}

// Damaged copies of a valid chapter (bytes changed, dropped or doubled) never crash the reader or
// the lint, and a file that cannot be read as a chapter always says why.
TEST(ChapterLint, DamagedFilesGiveFaultsNotCrashes) {
    // A fixed seed gives the same 1500 damaged texts on every run, so a failure can be repeated.
    // The generator's output is set by the C++ standard, and plain remainders avoid the library
    // distributions, whose results may differ between platforms.
    std::mt19937 random(20260622);
    using namespace std::string_literals;
    // The s suffix builds the string with its full length. Without it the leading NUL would end
    // the text at once, and the remainder by bytes.size() below would divide by zero.
    const std::string bytes = "\0\n\"#=[]{}.,'\\ az09\xc3\xa9\xff"s;
    for (int round = 0; round < 1500; ++round) {
        std::string text = valid_chapter;
        const int edits = 1 + static_cast<int>(random() % 6);
        // Erasing can shorten the text to nothing, and an empty text would make the remainder on
        // the next line a division by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            // Overwrites one byte, drops 1 to 8, or repeats 1 to 40 in place. As at is below the
            // size, erase and substr simply stop at the end of the text when the count reaches
            // past it.
            switch (random() % 3) {
                case 0: text[at] = bytes[random() % bytes.size()]; break;
                case 1: text.erase(at, 1 + random() % 8); break;
                default: text.insert(at, text.substr(at, 1 + random() % 40)); break;
            }
        }
        ScriptLoad load = load_chapter_script(text, "chapter_12.toml");
        // Damage may leave a readable chapter, with or without faults, and then the lint gets its
        // turn. Only a refusal without any reason counts as a failure.
        if (!load.script) {
            EXPECT_FALSE(load.faults.empty()) << text;
            continue;
        }
        AssetCatalog assets = testing::story_test_assets();
        FixedWidthMeasure measure;
        // The faults are ignored, since random damage has no expected list: returning at all is
        // what is tested.
        lint_chapter(*load.script, assets, measure);
    }
}

}  // namespace
}  // namespace summer
