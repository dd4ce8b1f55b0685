// The house style: British spelling, numbers in words, the words a voice never uses and the phrases
// that belong to one voice, each slip named with its file and line; and `--lint` finding the style
// file beside the chapters folder.
#include "content/house_style.h"

#include <fstream>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "platform/headless/headless_renderer.h"
#include "tests/story/story_fixture.h"
#include "tests/support/game_cast.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

// Feeds small chapters and style files, held as text, to the style loader and the linter, and
// checks the faults that come back by line and wording. test_style() parses this text, load()
// parses a chapter, and slips() lints one against the other and returns the faults as strings. The
// last two tests leave that path: one gives the loader broken style texts, the other writes a
// chapter and the style to a temporary folder and lints it from there.
const char* const style_text = R"(
[spelling]
"sneaker" = "trainer"
"program" = "programme"
"parking lot" = "car park"

[numbers]
figures = ["County Road 9", "347"]

[never]
everyone = ["dude"]
Jacob = ["!", "like,"]

[owned]
"darling" = "Cory"
"that's not a suggestion" = "Alyssa"

[names]
list = ["Pine Path"]
)";

// Mistakes in the style text come back through the faults list, so it must stay empty. The front()
// in the message is evaluated only when the expectation fails, never on an empty list.
HouseStyle test_style() {
    std::vector<ScriptFault> faults;
    HouseStyle style = load_house_style(style_text, "style.toml", &testing::game_cast(), faults);
    EXPECT_TRUE(faults.empty()) << faults.front().to_string();
    return style;
}

// The expectation does not stop the test, so a text that fails to load yields an empty script
// instead of dereferencing an empty optional.
ChapterScript load(const std::string& text) {
    ScriptLoad load = load_chapter_script(text, "chapter_05.toml");
    EXPECT_TRUE(load.script.has_value());
    return load.script ? *load.script : ChapterScript{};
}

// Escapes double quotes only, so the text passed in must hold no backslash or line break.
std::string toml_text(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + "\"";
}

// Keeps the order in which the lint reports, which the tests compare exactly.
std::vector<std::string> slips(const ChapterScript& script) {
    std::vector<std::string> out;
    for (const auto& fault : lint_house_style(script, test_style())) out.push_back(fault.to_string());
    return out;
}

TEST(HouseStyle, EachRuleCatchesItsSlipAndNothingElse) {
    struct Case {
        const char* speaker;
        const char* line;
        const char* slip;  // empty: the line keeps the style
    };
    // Slips sit beside near misses that must pass. "programme" and "dudes" show that only whole
    // words count, "Parking Lot" that case is ignored, and "Looks like rain." that the comma in
    // 'like,' is part of the match. 'County Road 9' excuses its own 9 but not the 12 of another
    // road, and the narration may use an owned word.
    const Case cases[] = {
        {"Sophia", "She ties the same sneaker twice.", "'sneaker' is American English: the story writes 'trainer'"},
        {"Alyssa", "National training programme. Found out at six.", ""},
        {"story", "Parking Lot B is full.", "'parking lot' is American English: the story writes 'car park'"},
        {"Sophia", "Dinner's at 7, don't be late.", "'7' is written in figures: numbers in lines are words (figures only inside the texts of [numbers])"},
        {"story", "County Road 9 runs to the marina. You came with 347 followers.", ""},
        {"story", "County Road 12 runs north.", "'12' is written in figures: numbers in lines are words (figures only inside the texts of [numbers])"},
        {"Jacob", "Got in! Fire training.", "Jacob never says '!'"},
        {"Sophia", "Got in! Of course you got in!", ""},
        {"Jacob", "It's, like, fine.", "Jacob never says 'like,'"},
        {"Jacob", "Looks like rain.", ""},
        {"player", "Hey, dude.", "nobody in the story says 'dude'"},
        {"story", "The dudes at the shack wave.", ""},
        {"Sophia", "Come here, darling.", "'darling' belongs to Cory; Sophia does not say it"},
        {"Cory", "Come here, darling.", ""},
        {"story", "Cory calls everyone darling.", ""},
        {"Chandra", "Go home. That's not a suggestion.", "'that's not a suggestion' belongs to Alyssa; Chandra does not say it"},
    };
    for (const Case& c : cases) {
        // The spoken line is the fourth line of this text, hence the ":4:" expected below.
        const std::string text = "number = 5\n[[beat]]\nspeaker = \"" + std::string(c.speaker) +
                                 "\"\nline = " + toml_text(c.line) + "\n";
        const auto found = slips(load(text));
        if (std::string(c.slip).empty()) {
            EXPECT_EQ(found, std::vector<std::string>{}) << c.line;
        } else {
            // Must be an ASSERT, since found[0] is read next.
            ASSERT_EQ(found.size(), 1u) << c.line;
            EXPECT_EQ(found[0], "chapter_05.toml:4: " + std::string(c.slip) + " (house style)");
        }
    }
}

TEST(HouseStyle, ALineIsHeldToTheVoiceThatSpeaksIt) {
    // Line 7 keeps Jacob from the beat before; line 11 is Jacob inside Sophia's beat; the option
    // labels (line 19) are the player's words.
    const ChapterScript script = load(R"(number = 5
[[beat]]
speaker = "Jacob"
line = "Boat's fuelled."

[[beat]]
line = "Who's in? Anyone!"

[[beat]]
speaker = "Sophia"
by_choice.a = { speaker = "Jacob", line = "Ha! Yeah." }
by_choice.b = "Ha! Yeah."

[[beat]]
kind = "choice"
[[beat.option]]
label = "Sure"
[[beat.option]]
label = "No, dude"
)");
    EXPECT_EQ(slips(script), (std::vector<std::string>{
                                 "chapter_05.toml:7: Jacob never says '!' (house style)",
                                 "chapter_05.toml:11: Jacob never says '!' (house style)",
                                 "chapter_05.toml:19: nobody in the story says 'dude' (house style)"}));
}

TEST(HouseStyle, AFaultyStyleFileIsNamedByItsLines) {
    struct Case {
        const char* text;
        int line;
        // Compared as a prefix, so an empty string accepts whatever wording the parser uses.
        const char* message_start;
    };
    const Case cases[] = {
        {"[spelling]\n\"color\" = colour\n", 2, ""},  // a TOML syntax error, toml++'s own words
        {"[spelling]\n\"color\" = \"colour\"\n[grammar]\nx = \"y\"\n", 3, "unknown table [grammar]"},
        {"[never]\nJakob = [\"!\"]\n", 2, "[never] names 'Jakob', who is no speaker"},
        {"[never]\nJacob = \"!\"\n", 2, "'Jacob' must be a list of texts"},
        {"[spelling]\n\"color\" = 3\n", 2, "[spelling] 'color' must be a text in quotes"},
        {"[owned]\n\"darling\" = \"Corey\"\n", 2, "[owned] gives 'darling' to 'Corey', who is no speaker"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptFault> faults;
        load_house_style(c.text, "style.toml", &testing::game_cast(), faults);
        ASSERT_EQ(faults.size(), 1u) << c.text;
        EXPECT_EQ(faults[0].line, c.line) << c.text;
        EXPECT_TRUE(faults[0].message.starts_with(c.message_start)) << faults[0].message;
    }
}

TEST(HouseStyle, TheLintReadsTheStyleBesideTheChaptersFolder) {
    testing::TempFolder folder;
    // An ofstream does not create missing folders, so this comes before the writes. Each file
    // below is a temporary, closed at the end of its statement and so complete before the lint
    // reads it.
    std::filesystem::create_directories(folder.path() / "chapters");
    std::ofstream(folder.path() / "chapters" / "story.toml") << "chapters = [\"chapter_05.toml\"]\n";
    std::ofstream(folder.path() / "chapters" / "chapter_05.toml")
        << "number = 1\n[[beat]]\nspeaker = \"Sophia\"\nline = \"Same sneaker.\"\n";
    std::ofstream(folder.path() / "style.toml") << style_text;
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    const std::string expected = (folder.path() / "chapters" / "chapter_05.toml").string() +
                                 ":4: 'sneaker' is American English: the story writes 'trainer' (house style)";
    // Given the folder that holds chapters/, or chapters/ itself: the same style file.
    for (const auto& given : {folder.path(), folder.path() / "chapters", folder.path() / "chapters" / ""}) {
        int found = 0;
        // Other lint faults on this tiny chapter are passed over; only those with the house style
        // suffix count.
        for (const auto& fault : lint_chapter_folder(given, assets, measure)) {
            if (fault.message.ends_with("(house style)")) {
                ++found;
                EXPECT_EQ(fault.to_string(), expected) << given;
            }
        }
        // The count catches both a style file that was not found and a slip reported twice.
        EXPECT_EQ(found, 1) << given;
    }
    // Without a style file the chapters are linted as before.
    std::filesystem::remove(folder.path() / "style.toml");
    // The chapter still says 'sneaker', so any house style fault here would mean rules applied
    // without their file.
    for (const auto& fault : lint_chapter_folder(folder.path(), assets, measure)) {
        EXPECT_FALSE(fault.message.ends_with("(house style)")) << fault.to_string();
    }
}

}  // namespace
}  // namespace summer
