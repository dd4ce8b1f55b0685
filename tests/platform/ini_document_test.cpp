// The INI form of the save file: exact round trips of any text and number, and every line the game
// does not own kept as it was.
#include "platform/ini_document.h"

#include <gtest/gtest.h>

#include <cmath>

namespace summer {
namespace {

TEST(IniDocument, keeps_foreign_sections_keys_and_comments_when_rewriting_its_own) {
    auto doc = IniDocument::parse(
        "; written by hand\n[other]\nvolume=3\n[save1]\nplayer_name=\"Old\"\nmod_flag=yes\n");
    doc.set_text("save1", "player_name", "New");
    doc.set_number("save1", "followers", 400);
    doc.set_number("extra", "x", 1);
    EXPECT_EQ(doc.serialize(),
              "; written by hand\n[other]\nvolume=3\n[save1]\nplayer_name=\"New\"\nmod_flag=yes\n"
              "followers=400\n[extra]\nx=1\n");
}

TEST(IniDocument, reads_values_written_by_hand_without_quotes) {
    auto doc = IniDocument::parse("[save1]\r\n  player_name = Sam  \r\ncurrent_chapter = 4\r\n");
    EXPECT_EQ(doc.text("save1", "player_name"), "Sam");
    EXPECT_EQ(doc.number("save1", "current_chapter"), 4);
    EXPECT_FALSE(doc.text("save1", "missing").has_value());
    EXPECT_FALSE(doc.text("other", "player_name").has_value());
}

TEST(IniDocument, a_number_that_cannot_be_read_counts_as_missing) {
    auto doc = IniDocument::parse(
        "[s]\na=twelve\nb=\nc=12abc\nd=nan\ne=inf\nf=1e400\ng=+5\nh=-0.25\ni=\"7\"\n");
    for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
        EXPECT_FALSE(doc.number("s", key).has_value()) << key;
    }
    EXPECT_EQ(doc.number("s", "g"), 5);
    EXPECT_EQ(doc.number("s", "h"), -0.25);
    EXPECT_EQ(doc.number("s", "i"), 7);
}

class IniTextRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(IniTextRoundTrip, reads_back_exactly_what_it_wrote) {
    IniDocument doc;
    doc.set_text("save1", "player_name", GetParam());
    doc.set_text("save1", "dating", "Single");
    auto reread = IniDocument::parse(doc.serialize());
    EXPECT_EQ(reread.text("save1", "player_name"), GetParam());
    EXPECT_EQ(reread.text("save1", "dating"), "Single");
}

INSTANTIATE_TEST_SUITE_P(
    StrangeTexts, IniTextRoundTrip,
    ::testing::Values(std::string(""), std::string("  blanks at both ends  "), std::string("a=b"),
                      std::string("; not a comment"), std::string("# nor this"),
                      std::string("[save1]"), std::string("\"quoted\""), std::string("'single'"),
                      std::string("back\\slash\\"), std::string("line\nbreak\r\n"),
                      std::string("tab\there"), std::string("Zoë 😀 東京"),
                      std::string("nul\0byte", 8), std::string("\xFF\xFE invalid utf-8"),
                      std::string("\\x41 looks like an escape"), std::string(100000, 'n')),
    [](const ::testing::TestParamInfo<std::string>& info) {
        return "text_" + std::to_string(info.index);
    });

TEST(IniDocument, numbers_round_trip_exactly_in_their_shortest_form) {
    IniDocument doc;
    const double values[] = {347, 3.5, 0, -1, 0.1, 1e21, 123456789012345678.0, -0.0, 2.6};
    for (double v : values) {
        doc.set_number("s", "v", v);
        auto reread = IniDocument::parse(doc.serialize()).number("s", "v");
        ASSERT_TRUE(reread.has_value());
        EXPECT_EQ(*reread, v);
        EXPECT_EQ(std::signbit(*reread), std::signbit(v));
    }
    doc.set_number("s", "v", 347);
    EXPECT_EQ(doc.serialize(), "[s]\nv=347\n");
    doc.set_number("s", "v", 3.5);
    EXPECT_EQ(doc.serialize(), "[s]\nv=3.5\n");
}

// Files as text editors and hand edits leave them: each reads as the save it holds, and the game's
// rewrite keeps the file's own form (its mark, its line endings) and adds no second section.
struct EditedFile {
    const char* kind;
    std::string text;
    std::string rewritten;  // after the game sets current_chapter to 10 and adds followers
};

void PrintTo(const EditedFile& c, std::ostream* os) { *os << c.kind; }

class EditedIniFile : public ::testing::TestWithParam<EditedFile> {};

TEST_P(EditedIniFile, reads_its_keys_and_is_rewritten_in_place) {
    const EditedFile& c = GetParam();
    auto doc = IniDocument::parse(c.text, "save1");
    EXPECT_EQ(doc.number("save1", "current_chapter"), 9);
    EXPECT_EQ(doc.text("save1", "player_name"), "Kai");
    doc.set_number("save1", "current_chapter", 10);
    doc.set_number("save1", "followers", 400);
    EXPECT_EQ(doc.serialize(), c.rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, EditedIniFile,
    ::testing::Values(
        EditedFile{"byte_order_mark", "\xEF\xBB\xBF[save1]\nplayer_name=Kai\ncurrent_chapter=9\n",
                   "\xEF\xBB\xBF[save1]\nplayer_name=Kai\ncurrent_chapter=10\nfollowers=400\n"},
        EditedFile{"crlf_endings", "[save1]\r\nplayer_name=Kai\r\ncurrent_chapter=9\r\n",
                   "[save1]\r\nplayer_name=Kai\r\ncurrent_chapter=10\r\nfollowers=400\r\n"},
        EditedFile{"lone_cr_endings", "[save1]\rplayer_name=Kai\rcurrent_chapter=9\r[other]\rx=1",
                   "[save1]\rplayer_name=Kai\rcurrent_chapter=10\rfollowers=400\r[other]\rx=1\r"},
        EditedFile{"upper_case_names", "[SAVE1]\nPlayer_Name=Kai\nCURRENT_CHAPTER=9\n",
                   "[SAVE1]\nPlayer_Name=Kai\ncurrent_chapter=10\nfollowers=400\n"},
        EditedFile{"keys_before_any_header", "player_name=Kai\ncurrent_chapter=9\n[other]\nx=1\n",
                   "player_name=Kai\ncurrent_chapter=10\nfollowers=400\n[other]\nx=1\n"},
        EditedFile{"a_key_before_the_header", "current_chapter=9\n[save1]\nplayer_name=Kai\n",
                   "current_chapter=10\n[save1]\nplayer_name=Kai\nfollowers=400\n"},
        EditedFile{"all_of_them_at_once", "\xEF\xBB\xBF; mine\r\ncurrent_chapter=9\r\n[Save1]\r\nplayer_name=Kai",
                   "\xEF\xBB\xBF; mine\r\ncurrent_chapter=10\r\n[Save1]\r\nplayer_name=Kai\r\nfollowers=400\r\n"}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST(IniDocument, keys_before_any_header_belong_to_no_section_unless_asked) {
    auto doc = IniDocument::parse("current_chapter=9\n");
    EXPECT_FALSE(doc.number("save1", "current_chapter").has_value());
    EXPECT_EQ(doc.number("", "current_chapter"), 9);
}

}  // namespace
}  // namespace summer
