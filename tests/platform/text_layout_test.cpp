// Row breaking: "#" rows, wrapping at blanks, and words wider than a row.
#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace summer {
namespace {

// Every character is 10 pixels wide, as on the headless backend.
double ten_per_character(std::string_view row) {
    double n = 0;
    // Steps by the length the lead byte gives, so a two-byte é counts once: three of them are six
    // bytes but measure 30. A length of 0 would keep the loop from ending.
    for (std::size_t i = 0; i < row.size(); i += utf8_sequence_length(static_cast<unsigned char>(row[i]))) ++n;
    return n * 10;
}

struct LayoutCase {
    const char* text;
    double width;
    std::vector<std::string> rows;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.text << "\" at " << c.width; }

class LayoutRows : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRows, break_as_the_player_sees_them) {
    const auto& c = GetParam();
    EXPECT_EQ(layout_rows(c.text, c.width, ten_per_character), c.rows);
}

// A row may fill the width exactly: "aaa bbb" measures 70, so it stays whole at 70 and breaks at
// 69. Width 0 turns wrapping off and leaves only the "#" breaks. A word too wide for a row starts
// on a fresh one, so "hi" stands alone before "abcd".
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRows,
    ::testing::Values(
        LayoutCase{"Hello", 100, {"Hello"}},
        LayoutCase{"one#two", 0, {"one", "two"}},
        LayoutCase{"one#two", 100, {"one", "two"}},
        LayoutCase{"#", 100, {"", ""}},
        LayoutCase{"", 100, {""}},
        LayoutCase{"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        LayoutCase{"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        LayoutCase{"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        LayoutCase{"hi abcdefgh", 40, {"hi", "abcd", "efgh"}},
        LayoutCase{"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        LayoutCase{"a long line#after", 60, {"a long", "line", "after"}}));

}  // namespace
}  // namespace summer
