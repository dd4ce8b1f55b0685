// Reading replay scripts.
#include <gtest/gtest.h>

#include "app/replay_script.h"

namespace summer {
namespace {

// The comment line and the blank line give no command but still count as lines, so the numbers a
// command carries are those an editor would show. Eleven lines go in and nine commands come out.
TEST(ReplayScript, EveryCommandIsRead) {
    const auto script = parse_replay(
        "# a comment\n"
        "tap 400 300\n"
        "tap button_newgame\n"
        "\n"
        "key back\n"
        "type Zo\xC3\xAB  van Dijk\n"
        "wait 30\n"
        "shot title_screen\n"
        "dump\n"
        "reload\n"
        "quit\n",
        "r.txt");
    ASSERT_EQ(script.error, "");
    using Kind = ReplayCommand::Kind;
    // An assertion rather than an expectation, because the checks below index up to 8 and must not
    // run on a shorter list.
    ASSERT_EQ(script.commands.size(), 9u);
    // The same word gives two kinds: two numbers make a tap at a point, a name makes a tap on an
    // entity, its name kept in text.
    EXPECT_EQ(script.commands[0].kind, Kind::tap_point);
    EXPECT_EQ(script.commands[0].x, 400);
    EXPECT_EQ(script.commands[0].line, 2);
    EXPECT_EQ(script.commands[1].kind, Kind::tap_name);
    EXPECT_EQ(script.commands[1].text, "button_newgame");
    EXPECT_EQ(script.commands[2].key, Key::back);
    EXPECT_EQ(script.commands[2].line, 5);
    // The two spaces in the middle survive, so the argument is taken as the rest of the line and
    // not split into words. The escaped bytes are one UTF-8 letter.
    EXPECT_EQ(script.commands[3].text, "Zo\xC3\xAB  van Dijk");
    EXPECT_EQ(script.commands[4].ticks, 30);
    EXPECT_EQ(script.commands[5].text, "title_screen");
    EXPECT_EQ(script.commands[6].kind, Kind::dump);
    // reload is what F5 does.
    EXPECT_EQ(script.commands[7].kind, Kind::key);
    EXPECT_EQ(script.commands[7].key, Key::f5);
    EXPECT_EQ(script.commands[8].kind, Kind::quit);
}

TEST(ReplayScript, PlayTakesThePicksInOrderAndPicksAWithoutThem) {
    const auto script = parse_replay("play bca\nplay\n", "r.txt");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, ReplayCommand::Kind::play);
    EXPECT_EQ(script.commands[0].text, "bca");
    // A bare play is no error; its picks default to a single "a".
    EXPECT_EQ(script.commands[1].text, "a");
}

TEST(ReplayScript, ExpectKeepsWhatItChecksAndTheValueAsWritten) {
    const auto script = parse_replay(
        "expect line Hi, {name}!#Second row.\n"
        "expect line\n"
        "expect speaker Sophia\n"
        "expect scene myroom_chapter_02\n"
        "expect store player_name Zo\xC3\xAB van  Dijk\n"
        "expect store sophia_love 1\n"
        "expect frame 12\n",
        "r.txt");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 7u);
    // One row for each script line, in the same order. Only store fills field; the other kinds
    // leave it empty and put their whole argument in text.
    struct Want {
        Expected expected;
        const char* field;
        const char* text;
    } want[] = {
        {Expected::line, "", "Hi, {name}!#Second row."}, {Expected::line, "", ""},
        {Expected::speaker, "", "Sophia"},               {Expected::scene, "", "myroom_chapter_02"},
        {Expected::store, "player_name", "Zo\xC3\xAB van  Dijk"}, {Expected::store, "sophia_love", "1"},
        {Expected::frame, "", "12"},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const ReplayCommand& command = script.commands[i];
        EXPECT_EQ(command.kind, ReplayCommand::Kind::expect) << i;
        EXPECT_EQ(command.expected, want[i].expected) << i;
        EXPECT_EQ(command.field, want[i].field) << i;
        EXPECT_EQ(command.text, want[i].text) << i;
        // This script has no blank or comment lines, so command i comes from line i + 1.
        EXPECT_EQ(command.line, static_cast<int>(i) + 1);
    }
}

// Unlike a bare tap or wait, a bare type is valid: an empty name is an answer in its own right.
TEST(ReplayScript, AnEmptyTypeAnswersWithAnEmptyName) {
    const auto script = parse_replay("type\n", "r.txt");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].kind, ReplayCommand::Kind::type);
    EXPECT_EQ(script.commands[0].text, "");
}

TEST(ReplayScript, ABadLineStopsWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "r.txt:2: unknown command 'jump'"},
        {"tap 10\n", "r.txt:1: tap needs X Y"},
        {"tap 10 y\n", "r.txt:1: tap needs X Y"},
        {"key q\n", "r.txt:1: key needs one of z, x, c, escape, back"},
        {"wait -1\n", "r.txt:1: wait needs a whole number"},
        {"wait 2.5\n", "r.txt:1: wait needs a whole number"},
        {"\n\nshot ../escape\n", "r.txt:3: shot needs a picture name"},
        {"dump now\n", "r.txt:1: dump takes nothing"},
        {"play a2\n", "r.txt:1: play takes the options to pick as letters a, b and c"},
        {"expect colour red\n", "r.txt:1: expect needs line TEXT, speaker KEY, scene NAME, store FIELD VALUE or frame N, not 'colour'"},
        {"expect\n", "r.txt:1: expect needs line TEXT"},
        {"expect speaker\n", "r.txt:1: expect speaker needs a name, not ''"},
        {"expect scene my room\n", "r.txt:1: expect scene needs a name, not 'my room'"},
        {"expect frame twelve\n", "r.txt:1: expect frame needs a number, not 'twelve'"},
        {"expect store sophia_lov 1\n", "r.txt:1: expect store needs a field of the store, not 'sophia_lov'"},
        {"expect store sophia_love lots\n", "r.txt:1: expect store sophia_love needs a number, not 'lots'"},
    };
    for (const auto& c : cases) {
        const auto script = parse_replay(c.text, "r.txt");
        // A substring match, so a row may give just the start of a message, as the bare expect
        // does.
        EXPECT_NE(script.error.find(c.error), std::string::npos) << c.text << " gave: " << script.error;
    }
}

}  // namespace
}  // namespace summer
