// Inserting the name and the follower count, and finding placeholders the game does not know.
#include "story/line_text.h"

#include <gtest/gtest.h>

namespace summer {
namespace {

struct InsertCase {
    std::string line;
    std::string name;
    double followers;
    std::string shown;
};

class Inserts : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Inserts, InOnePass) {
    const InsertCase& c = GetParam();
    EXPECT_EQ(insert_values(c.line, c.name, c.followers), c.shown);
}

// The fourth row shows why one pass matters: the name is itself "{followers}", and a second pass
// would turn it into 350. Unknown or unclosed placeholders stay as written, and an empty name
// leaves nothing behind.
INSTANTIATE_TEST_SUITE_P(
    Lines, Inserts,
    ::testing::Values(InsertCase{"Hi {name}!", "Sam", 347, "Hi Sam!"},
                      InsertCase{"{followers} followers", "Sam", 1234567, "1234567 followers"},
                      InsertCase{"{name}", "", 347, ""},
                      InsertCase{"Hey {name}, {followers}", "{followers}", 350, "Hey {followers}, 350"},
                      InsertCase{"{nam}{name", "Sam", 347, "{nam}{name"},
                      InsertCase{"No values here.", "Sam", 347, "No values here."}));

TEST(LineText, FindsEveryUnknownPlaceholderAndStrayBrace) {
    EXPECT_EQ(unknown_placeholders("Hi {name}, {followers}"), std::vector<std::string>{});
    // Results keep their braces and come in the order of the line. Names are compared by case, so
    // {Name} counts as unknown though {name} is known.
    EXPECT_EQ(unknown_placeholders("Hi {Name} {player}"), (std::vector<std::string>{"{Name}", "{player}"}));
    EXPECT_EQ(unknown_placeholders("a { b"), std::vector<std::string>{"{"});
    EXPECT_EQ(unknown_placeholders("a } b"), std::vector<std::string>{"}"});
}

TEST(LineText, CountsAreWholeNumbersInPlainDigits) {
    EXPECT_EQ(whole_number_text(347), "347");
    // 1000000 is the telling value: a stream's default format for a double would print 1e+06.
    EXPECT_EQ(whole_number_text(1000000), "1000000");
    EXPECT_EQ(whole_number_text(-1), "-1");
}

}  // namespace
}  // namespace summer
