// summerstory --stats and --graph as a writer runs them: on the small story of the content tests,
// on the game's own story when no folder is given, and the refusals that name what is wrong (a
// folder that is not there, a chapter the story does not have, a chapter file that cannot be read)
// with exit code 2 and nothing on standard output.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game_hooks.h"
#include "content/story_graph.h"
#include "content/story_stats.h"
#include "tests/support/real_chapters.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

// Runs summerstory's report commands inside the test process through run_session and compares exit
// code, output and error text with what is expected. Each run goes through report(), which gathers
// its three results in a Report. Successful runs are compared with fixture figures, a stored graph
// file, or text computed from the loaded chapters. For the refusals, a copy of the small story is
// broken in one place, and line_of works out the expected line from the unbroken text.
const fs::path small_story = fs::path(SUMMER_SOURCE_DIR) / "tests/content/fixtures/small_story";

struct Report {
    int code = -1;
    std::string out;
    std::string err;
};

Report report(std::vector<std::string> args) {
    // The assets folder goes in front, so a story folder given by a test stays the last argument.
    args.insert(args.begin(), {"--assets", SUMMER_ASSETS_DIR});
    std::ostringstream out, err;
    Report run;
    run.code = run_session(args, game_hooks(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Binary mode keeps the bytes as they are, which the exact graph comparison relies on. A file that
// cannot be opened gives an empty string, not an error.
std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StoryReport, TheSmallStorysFiguresAndGraph) {
    const Report stats = report({"--stats", small_story.string()});
    EXPECT_EQ(stats.code, exit_ok) << stats.err;
    EXPECT_EQ(stats.err, "");
    // The whole row is matched with its spacing and line end, so a changed column width fails here
    // too.
    EXPECT_NE(stats.out.find("1   Fork                          13       37        4        26       29  0.1\n"),
              std::string::npos)
        << stats.out;
    const Report json = report({"--stats", "--json", small_story.string()});
    EXPECT_EQ(json.code, exit_ok) << json.err;
    EXPECT_EQ(json.out.front(), '{');
    EXPECT_NE(json.out.find(R"("longest_words" : 29)"), std::string::npos) << json.out;
    const Report graph = report({"--graph", "1", small_story.string()});
    EXPECT_EQ(graph.code, exit_ok) << graph.err;
    EXPECT_EQ(graph.out, read_text(fs::path(SUMMER_SOURCE_DIR) / "tests/content/fixtures/small_story_chapter_01.dot"));
}

TEST(StoryReport, WithoutAFolderTheGamesOwnStory) {
    const Report stats = report({"--stats"});
    EXPECT_EQ(stats.code, exit_ok) << stats.err;
    // The expected table is computed, not stored, so editing the game's story does not break this
    // test.
    EXPECT_EQ(stats.out, stats_table(story_stats(testing::real_chapters())));
    const int last = testing::real_chapters().scripts.rbegin()->first;
    const Report graph = report({"--graph", std::to_string(last)});
    EXPECT_EQ(graph.code, exit_ok) << graph.err;
    EXPECT_EQ(graph.out, chapter_graph(*testing::real_chapter(last)));
}

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(StoryReport, RefusalsNameTheFileAndLine) {
    testing::TempFolder folder;
    const std::string chapter = read_text(small_story / "chapter_01.toml");
    auto broken = [&](const std::string& name, const std::string& from, const std::string& to) {
        const fs::path story = folder.path() / name;
        fs::copy(small_story, story);
        std::string text = chapter;
        text.replace(text.find(from), from.size(), to);
        // The temporary stream closes at the end of this statement, so the broken chapter is on
        // disk before a run reads it.
        std::ofstream(story / "chapter_01.toml", std::ios::binary | std::ios::trunc) << text;
        return story.string();
    };
    // Without its closing quote the string meets the line end, which TOML does not allow in a
    // one-line string.
    const std::string unclosed = broken("unclosed", "line = \"Which way now?\"", "line = \"Which way now?");
    // The match takes in the next line to pick out one speech of Chris, but it starts at the
    // speaker line, so that is the line the error must name.
    const std::string unknown = broken("unknown", "speaker = \"Chris\"\nline = \"Hmm", "speaker = \"Chriss\"\nline = \"Hmm");
    // One case asks for chapter 2 while chapter 1 is the broken one: the refusal is still
    // expected, and it names chapter 1.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--stats", (folder.path() / "nowhere").string()},
         (folder.path() / "nowhere").string() + ": no such folder (give the folder of story.toml"},
        {{"--graph", "3", small_story.string()}, "has no chapter 3 (it has chapters 1 to 2)"},
        {{"--stats", unclosed}, "chapter_01.toml:" + std::to_string(line_of(chapter, "line = \"Which way now?\"")) + ": "},
        {{"--graph", "2", unclosed}, "chapter_01.toml:" + std::to_string(line_of(chapter, "line = \"Which way now?\"")) + ": "},
        {{"--stats", "--json", unknown},
         "chapter_01.toml:" + std::to_string(line_of(chapter, "speaker = \"Chris\"\nline = \"Hmm")) + ": "},
    };
    for (const auto& c : cases) {
        const Report run = report(c.args);
        EXPECT_EQ(run.code, exit_cannot_start) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
        EXPECT_NE(run.err.find("summerstory: "), std::string::npos);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace summer
