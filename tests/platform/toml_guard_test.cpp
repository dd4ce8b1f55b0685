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

std::string repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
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
                      // A text not closed on its line: where it began, before anything after it.
                      GuardCase{"s = \"unterminated\n\xC3\xA9 = 1\n", 1},
                      GuardCase{"a = 1\ns = 'unterminated\nb = 'x'\n", 2},
                      GuardCase{"a = 1\ns = \"ends in a backslash\\\nb = \"x\"\n", 2},
                      GuardCase{"a = 1\ns = \"\"\"\nnever\nclosed\n", 2},
                      // A quote inside a bare word opens no string: the parser reads on as code.
                      GuardCase{"a = 1\nb = 0OO'O\xC5\x80'\n", 2},
                      GuardCase{"b = 1.'\xC3\xA9'\n", 1},
                      GuardCase{"b = \"x\"\"\xC3\xA9\"\n", 1},
                      // A quote inside a bare word opens no string, so the '}' after it is seen.
                      GuardCase{"a = [1O' }]\n", 1},
                      GuardCase{"a = 1\n[[\xC3\xA9]]\n", 2},
                      // A backslash before a character that starts no escape.
                      GuardCase{"a = 1\ns = \"x\\\xCD\xA3\"\n", 2},
                      GuardCase{"s = \"\"\"\nok\n\\\xCD\xA3\n\"\"\"\n", 3},
                      // Dotted keys and nesting deep enough to overflow the parser's stack.
                      GuardCase{"a = 1\nb" + repeat(".b", 20000) + " = 1\n", 2},
                      GuardCase{"[t" + repeat(".t", 20000) + "]\n", 1},
                      GuardCase{"a = 1\n\nx = { y" + repeat(".y", 20000) + " = 1 }\n", 3},
                      GuardCase{"x = " + repeat("[", 20000) + repeat("]", 20000) + "\n", 1},
                      GuardCase{"x = " + repeat("{ a = ", 20000) + "1" + repeat(" }", 20000) + "\n", 1}));

TEST(TomlGuard, passes_dotted_keys_and_nesting_up_to_its_limits) {
    for (const std::string& text : {"a" + repeat(".a", 62) + " = 1.5\n", "x = " + repeat("[", 64) + repeat("]", 64) + "\n",
                                    std::string("[a.b]\nc.d = 1979-05-27T07:32:00.999\ne = [1.5, 2.5, { f.g = 3.5 }]\n")}) {
        EXPECT_FALSE(check_toml_text(text).has_value()) << text.substr(0, 40);
        EXPECT_TRUE(toml::parse(text)) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace summer
