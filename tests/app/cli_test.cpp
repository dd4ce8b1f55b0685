// The command line of summerstory.
#include <gtest/gtest.h>

#include "app/cli.h"

namespace summer {
namespace {

// Feeds argument lists to parse_command_line and checks the options or the error that come back.
// The lists hold no program name, just what follows it. Each test parses afresh and shares no
// state, so their order does not matter. Good lines are compared value by value, while bad ones
// are run from tables that pair the arguments with a piece of the expected message.
CommandLineResult parse(std::vector<std::string> args) { return parse_command_line(args); }

// --replay has to be in this list because --offscreen is refused without it. The error is asserted
// first, so a failed parse ends the test before the optional values are dereferenced.
TEST(CommandLine, EveryOptionIsRead) {
    auto r = parse({"--save-dir", "s", "--cache-dir", "c", "--assets", "a", "--seed", "42", "--replay",
                    "r.txt", "--offscreen", "--shots", "d", "--trace", "--developer"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.developer);
    // An empty command line shows that the flag is off unless given.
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

// A word after --lint is its folder, and options after that word are still read.
TEST(CommandLine, LintTakesAnOptionalFolder) {
    auto plain = parse({"--lint"});
    EXPECT_TRUE(plain.options.lint);
    EXPECT_FALSE(plain.options.lint_folder);
    auto folder = parse({"--lint", "content/chapters", "--trace"});
    EXPECT_EQ(*folder.options.lint_folder, "content/chapters");
    EXPECT_TRUE(folder.options.trace);
}

// The option after the folder has a value of its own, which shows that the folder takes one word
// and leaves "--assets a" whole.
TEST(CommandLine, CoverageTakesAnOptionalFolder) {
    auto plain = parse({"--coverage"});
    EXPECT_TRUE(plain.options.coverage);
    EXPECT_FALSE(plain.options.coverage_folder);
    auto folder = parse({"--coverage", "my/chapters", "--assets", "a"});
    EXPECT_EQ(*folder.options.coverage_folder, "my/chapters");
    EXPECT_EQ(*folder.options.assets_dir, "a");
}

// A missing value and an unusable one have different messages: --seed alone "needs a number",
// while x1 and -3 need "a whole number". Repeats are refused even with other options between them,
// and for --lint both with and without a folder.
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
        {{"--coverage", "--coverage"}, "--coverage is given twice"},
        {{"--trace", "--trace"}, "--trace is given twice"},
        {{"--offscreen"}, "--offscreen needs --replay"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.args);
        // Looks for the text anywhere in the error, so wording around it may change. Every case
        // needs at least one argument, because args[0] labels a failure.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

// --stats and --graph share report_folder. --graph takes its chapter number first, so in "--graph
// 7 story" the 7 is the chapter and story the folder.
TEST(CommandLine, TheStoryReportsTakeAnOptionalFolder) {
    auto stats = parse({"--stats"});
    ASSERT_EQ(stats.error, "");
    EXPECT_TRUE(stats.options.stats);
    EXPECT_FALSE(stats.options.report_folder);
    EXPECT_FALSE(stats.options.json);
    // The folder is found on either side of --json. The first list spells out its type because the
    // element type cannot be deduced from bare braces.
    for (const auto& args : {std::vector<std::string>{"--stats", "story", "--json"}, {"--stats", "--json", "story"}}) {
        auto json = parse(args);
        ASSERT_EQ(json.error, "");
        EXPECT_TRUE(json.options.json);
        EXPECT_EQ(*json.options.report_folder, "story");
    }
    auto graph = parse({"--graph", "7", "story", "--assets", "a"});
    ASSERT_EQ(graph.error, "");
    EXPECT_EQ(*graph.options.graph_chapter, 7);
    EXPECT_EQ(*graph.options.report_folder, "story");
    EXPECT_FALSE(parse({"--graph", "7"}).options.report_folder);

    // Chapter numbers must be whole and at least 1: "2x" is refused rather than read as 2. --json
    // is refused both alone and with --graph, and two reports in one command are refused as well.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--graph"}, "--graph needs a chapter number"},
        {{"--graph", "seven"}, "--graph needs a chapter number from 1 up, not 'seven'"},
        {{"--graph", "0"}, "--graph needs a chapter number from 1 up, not '0'"},
        {{"--graph", "2x"}, "--graph needs a chapter number from 1 up, not '2x'"},
        {{"--json"}, "--json is a form of --stats"},
        {{"--graph", "1", "--json"}, "--json is a form of --stats"},
        {{"--stats", "--graph", "1"}, "two reports: ask for one at a time"},
        {{"--stats", "--lint"}, "ask for one at a time"},
        {{"--stats", "a", "--stats", "b"}, "--stats is given twice"},
    };
    for (const auto& c : bad) EXPECT_NE(parse(c.args).error.find(c.error), std::string::npos) << parse(c.args).error;
}

// Searches the help for each name listed here, and for --graph together with its N. An option left
// out of this list can vanish from the help without failing the test.
TEST(CommandLine, HelpListsTheOptions) {
    const std::string text = usage_text();
    for (const char* option : {"--save-dir", "--cache-dir", "--assets", "--seed", "--replay", "--offscreen",
                               "--shots", "--trace", "--help", "--version", "--stats", "--graph N"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace summer
