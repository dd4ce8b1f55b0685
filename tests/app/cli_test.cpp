// The command line of summerstory.
#include <gtest/gtest.h>

#include "app/cli.h"

namespace summer {
namespace {

CommandLineResult parse(std::vector<std::string> args) { return parse_command_line(args); }

TEST(CommandLine, EveryOptionIsRead) {
    auto r = parse({"--save-dir", "s", "--cache-dir", "c", "--assets", "a", "--seed", "42", "--replay",
                    "r.txt", "--offscreen", "--shots", "d", "--trace", "--developer"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.developer);
    EXPECT_FALSE(parse({}).options.developer);
    EXPECT_EQ(*r.options.save_dir, "s");
    EXPECT_EQ(*r.options.cache_dir, "c");
    EXPECT_EQ(*r.options.assets_dir, "a");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(*r.options.replay, "r.txt");
    EXPECT_TRUE(r.options.offscreen);
    EXPECT_EQ(*r.options.shots_dir, "d");
    EXPECT_TRUE(r.options.trace);
}

TEST(CommandLine, LintTakesAnOptionalFolder) {
    auto plain = parse({"--lint"});
    EXPECT_TRUE(plain.options.lint);
    EXPECT_FALSE(plain.options.lint_folder);
    auto folder = parse({"--lint", "content/chapters", "--trace"});
    EXPECT_EQ(*folder.options.lint_folder, "content/chapters");
    EXPECT_TRUE(folder.options.trace);
}

TEST(CommandLine, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed"}, "--seed needs a number"},
        {{"--replay"}, "--replay needs a script file"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--assets", "a", "--assets", "b"}, "--assets is given twice"},
        {{"--seed", "1", "--trace", "--seed", "2"}, "--seed is given twice"},
        {{"--lint", "--lint"}, "--lint is given twice"},
        {{"--lint", "a", "--lint", "b"}, "--lint is given twice"},
        {{"--trace", "--trace"}, "--trace is given twice"},
        {{"--offscreen"}, "--offscreen needs --replay"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

TEST(CommandLine, HelpListsTheOptions) {
    const std::string text = usage_text();
    for (const char* option : {"--save-dir", "--cache-dir", "--assets", "--seed", "--replay", "--offscreen",
                               "--shots", "--trace", "--help", "--version"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace summer
