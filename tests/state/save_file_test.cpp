// The save slot: every field round-trips exactly, and any damaged or partial file leaves the
// fields it cannot supply as they were.
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/atomic_file.h"
#include "state/store.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// The stream is a temporary, so it is flushed and closed when the statement ends, and a load right
// after it sees the whole file. Binary mode and the string_view's own length pass line ends and
// zero bytes through unchanged.
void write(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream(file, std::ios::binary) << contents;
}

// Every one of the 27 saved fields, for comparing two stores.
std::vector<std::string> saved_fields(Store& s) {
    // Two texts, seven numbers and the 18 relationship scores make up the 27. A new saved field
    // has to be added here too, or the round trip would not notice its loss.
    std::vector<std::string> fields{s.player_name, s.dating};
    for (const char* name : {"player_look", "followers", "fitness", "brains", "popularity", "gpa",
                             "current_chapter"}) {
        // to_string keeps six decimals, so 3.5 becomes "3.500000" and smaller differences vanish;
        // the round trip therefore compares gpa once more as a double. The pointer is used
        // unchecked, so each name must be one that number_field knows.
        fields.push_back(std::to_string(*s.number_field(name)));
    }
    for (auto name : relationship_score_names()) fields.push_back(std::to_string(*s.score(name)));
    return fields;
}

// The parameter is the player name, the field where a player can type anything.
class SaveRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveRoundTrip, loads_every_field_exactly_as_saved) {
    HeadlessGame game;
    Store& s = game.store();
    s.player_name = GetParam();
    // Holds characters that have a meaning in INI text, so it comes back whole only if the value
    // is quoted or escaped properly.
    s.dating = "It's complicated; = [ok]";
    s.player_look = 5;
    s.followers = 1234567;
    s.popularity = 12;
    s.gpa = 3.5;
    s.current_chapter = 17;
    // The scores run from -3 to 14, each different, so two swapped keys would show up, and
    // negative numbers and zero are covered as well.
    double v = -3;
    for (auto name : relationship_score_names()) *s.score(name) = v++;
    // Copies taken before the save; overwriting the store below does not touch them.
    const auto expected = saved_fields(s);
    const double exact_gpa = s.gpa;
    ASSERT_TRUE(save_game(game.engine));

    // Load into a store that holds other values everywhere.
    s.player_name = "other";
    // Without these other values a load that did nothing would pass. fitness and brains, not set
    // above, are covered too: they must come back from 42.25 to their start values.
    s.dating = "other";
    for (const char* name : {"player_look", "followers", "fitness", "brains", "popularity", "gpa",
                             "current_chapter"}) {
        *s.number_field(name) = 42.25;
    }
    for (auto name : relationship_score_names()) *s.score(name) = 99;
    load_game(game.engine);
    EXPECT_EQ(saved_fields(s), expected);
    EXPECT_EQ(s.player_name, GetParam());
    EXPECT_EQ(s.gpa, exact_gpa);
}

// Names that could break a line-based format: empty, blanks at either end, separators, comment and
// section signs, quotes, backslashes, UTF-8, a line break and a very long text.
INSTANTIATE_TEST_SUITE_P(
    StrangeNames, SaveRoundTrip,
    ::testing::Values(std::string(""), std::string("Player"), std::string("  Sam  "),
                      std::string(" leading"), std::string("trailing "), std::string("a=b=c"),
                      std::string(";semi"), std::string("#hash#tag"), std::string("[save1]"),
                      std::string("\"Quote\" 'me'"), std::string("C:\\back\\slash\\"),
                      std::string("Zoë Ångström 東京 😀"), std::string("two\nlines"),
                      std::string(200000, 'x')),
    [](const ::testing::TestParamInfo<std::string>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the index
        // stands in for the text: the empty name runs as name_0.
        return "name_" + std::to_string(info.index);
    });

// followers is set to 500 rather than left at 347, so a load that put start values in place of
// missing keys would be caught.
TEST(SaveFile, a_file_with_only_some_keys_changes_only_those_fields) {
    HeadlessGame game;
    write(game.save_file(), "[save1]\nplayer_name=\"Kai\"\ncurrent_chapter=6\nchris_love=2\n");
    Store& s = game.store();
    s.followers = 500;
    load_game(game.engine);
    EXPECT_EQ(s.player_name, "Kai");
    EXPECT_EQ(s.current_chapter, 6);
    EXPECT_EQ(s.chris_love, 2);
    EXPECT_EQ(s.followers, 500);
    EXPECT_EQ(s.dating, "Single");
}

struct DamagedCase {
    const char* what;
    // A std::string rather than a char pointer, because the binary case starts with a zero byte
    // and needs its length given.
    std::string contents;
};

// GoogleTest finds this by argument-dependent lookup and prints the short label instead of the raw
// contents.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedSave : public ::testing::TestWithParam<DamagedCase> {};

// Chapter 4 and 401 followers differ from the start values 1 and 347, so the test catches both a
// load that takes bad data and one that resets the fields.
TEST_P(DamagedSave, leaves_every_field_it_cannot_read_as_it_was) {
    HeadlessGame game;
    write(game.save_file(), GetParam().contents);
    Store& s = game.store();
    s.current_chapter = 4;
    s.followers = 401;
    load_game(game.engine);
    EXPECT_EQ(s.current_chapter, 4) << GetParam().what;
    EXPECT_EQ(s.followers, 401) << GetParam().what;
    EXPECT_EQ(s.player_name, "Player") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(
        DamagedCase{"empty", ""},
        DamagedCase{"other section", "[save2]\ncurrent_chapter=9\n"},
        DamagedCase{"text in number keys", "[save1]\ncurrent_chapter=nine\nfollowers=lots\n"},
        DamagedCase{"binary", std::string("\0\xFF\x01[save1\n\x80\x81=\x82", 12)},
        DamagedCase{"truncated key", "[save1]\ncurrent_cha"}));

// Unlike a key cut off before its equals sign, a value with no closing quote is still used as far
// as it goes.
TEST(SaveFile, a_truncated_text_value_reads_what_is_there) {
    HeadlessGame game;
    write(game.save_file(), "[save1]\nplayer_name=\"Pla");
    load_game(game.engine);
    EXPECT_EQ(game.store().player_name, "Pla");
}

// A save has to merge into what the file already holds; writing just the store's own keys would
// drop language and modded.
TEST(SaveFile, writing_keeps_keys_and_sections_the_game_does_not_own) {
    HeadlessGame game;
    write(game.save_file(), "[settings]\nlanguage=fr\n[save1]\nplayer_name=\"Old\"\nmodded=1\n");
    game.store().player_name = "New";
    ASSERT_TRUE(save_game(game.engine));
    const std::string text = *read_whole_file(game.save_file());
    EXPECT_NE(text.find("[settings]\nlanguage=fr\n"), std::string::npos);
    EXPECT_NE(text.find("modded=1\n"), std::string::npos);
    EXPECT_NE(text.find("player_name=\"New\"\n"), std::string::npos);
}

// Comparing the whole text also fixes the format: texts are quoted, numbers are not, and whole
// numbers have no decimals. The save tests that look for adam_love as a sign of a complete file
// rely on it staying last.
TEST(SaveFile, writes_the_27_keys_in_order) {
    HeadlessGame game;
    ASSERT_TRUE(save_game(game.engine));
    EXPECT_EQ(*read_whole_file(game.save_file()),
              "[save1]\nplayer_name=\"Player\"\nplayer_look=0\ndating=\"Single\"\nfollowers=347\n"
              "fitness=1\nbrains=1\npopularity=1\ngpa=3.5\ncurrent_chapter=1\n"
              "sophia_friend=0\nsophia_love=0\nchris_friend=0\nchris_love=0\n"
              "chandra_friend=0\nchandra_love=0\nisaac_friend=0\nisaac_love=0\n"
              "alyssa_friend=0\nalyssa_love=0\nanna_friend=0\nanna_love=0\n"
              "lily_friend=0\nlily_love=0\njacob_friend=0\njacob_love=0\n"
              "adam_friend=0\nadam_love=0\n");
}

// A folder at the save path makes the write fail whatever rights the test runs with. The failure
// must show both in the return value and in save_failed, and the load that follows must leave
// chapter 3 alone.
TEST(SaveFile, a_save_file_that_is_a_folder_fails_the_save_and_the_game_goes_on) {
    HeadlessGame game;
    std::filesystem::create_directory(game.save_file());
    game.store().current_chapter = 3;
    EXPECT_FALSE(save_game(game.engine));
    EXPECT_TRUE(game.store().save_failed);
    load_game(game.engine);
    EXPECT_EQ(game.store().current_chapter, 3);
    game.wait(2);
    EXPECT_FALSE(game.engine.ended());
}

TEST(SaveFile, a_missing_file_leaves_the_game_start_values) {
    HeadlessGame game;
    load_game(game.engine);
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().player_name, "Player");
}

}  // namespace
}  // namespace summer
