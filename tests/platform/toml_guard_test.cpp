// The guard in front of the TOML parser lets through what TOML allows and stops the two inputs
// that make the packaged parser misbehave.
#include "platform/toml_guard.h"

#include <gtest/gtest.h>

#include <toml++/toml.h>

namespace summer {
namespace {

TEST(TomlGuard, accepts_non_ascii_text_inside_strings_and_comments) {
    const char* text =
        "# Zoë's chapter\n"
        "line = \"Café au lait, s'il vous plaît\"\n"
        "other = 'naïve'\n"
        "multi = \"\"\"\nüber\n\"\"\"\n"
        "lit = '''\n“quoted”\n'''\n";
    EXPECT_FALSE(check_toml_text(text).has_value());
    EXPECT_TRUE(toml::parse(text));
}

struct GuardCase {
    std::string text;
    int line;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << "line " << c.line; }

class TomlGuardRefuses : public ::testing::TestWithParam<GuardCase> {};

TEST_P(TomlGuardRefuses, bytes_the_parser_must_never_see_with_their_line) {
    auto fault = check_toml_text(GetParam().text);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TomlGuardRefuses,
    ::testing::Values(GuardCase{"a = 1\n\xC3\xA9 = 2\n", 2},
                      GuardCase{"[t]\nk\xC3\xA9y = 1\n", 2},
                      GuardCase{"a = { \xE2\x80\x9C = 1 }\n", 1},
                      GuardCase{std::string("a = \"x\"\nb\0 = 1\n", 15), 2},
                      GuardCase{"s = \"\"\"\nok\n\"\"\"\n\xFF = 1\n", 4},
                      GuardCase{"s = \"unterminated\n\xC3\xA9 = 1\n", 2},
                      // A quote inside a bare word opens no string: the parser reads on as code.
                      GuardCase{"a = 1\nb = 0OO'O\xC5\x80'\n", 2},
                      GuardCase{"b = 1.'\xC3\xA9'\n", 1},
                      GuardCase{"b = \"x\"\"\xC3\xA9\"\n", 1},
                      // A quote inside a bare word opens no string, so the '}' after it is seen.
                      GuardCase{"a = [1O' }]\n", 1},
                      GuardCase{"a = 1\n[[\xC3\xA9]]\n", 2}));

}  // namespace
}  // namespace summer
