// The chapter graphs of summerstory --graph: the small story's chapter drawn as the reviewed
// graph (tests/content/fixtures/small_story_chapter_01.dot; `dot -Tpng` of it shows the runs, both
// choices with their options and effects, the lanes after the first, the gated beat with its
// music and follower gain, the response that the next beat replaces drawn faint, the end and the
// leave), the switch leading a reader back to option A's lane, a branch that starts after shared
// beats, and docs/graphs kept to the chapters as they stand.
#include "content/story_graph.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"
#include "tests/support/real_chapters.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const fs::path source = SUMMER_SOURCE_DIR;

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StoryGraph, TheSmallStorysChapterIsTheReviewedGraph) {
    const fs::path story = source / "tests/content/fixtures/small_story/chapter_01.toml";
    ScriptLoad load = load_chapter_script(read_text(story), "chapter_01.toml");
    ASSERT_TRUE(load.script && load.faults.empty());
    load.script->number = 1;
    EXPECT_EQ(chapter_graph(*load.script), read_text(source / "tests/content/fixtures/small_story_chapter_01.dot"));
}

// The id of the one node whose label holds the text.
std::string node_with(const std::string& graph, const std::string& text) {
    std::string found;
    std::istringstream lines(graph);
    for (std::string line; std::getline(lines, line);) {
        const auto id = line.find(" [label=<");
        if (id == std::string::npos || line.find(text) == std::string::npos) continue;
        EXPECT_TRUE(found.empty()) << "two nodes hold " << text;
        found = line.substr(2, id - 2);
    }
    EXPECT_FALSE(found.empty()) << "no node holds " << text;
    return found;
}

TEST(StoryGraph, TheSwitchSendsAReaderWithoutLoveAlongOptionAsLane) {
    const std::string graph = chapter_graph(*testing::fixture_script("switch.toml"));
    const std::string b_first = node_with(graph, "B first");
    const std::string a_second = node_with(graph, "A second");
    const std::string b_second = node_with(graph, "B second");
    EXPECT_NE(graph.find(b_first + " -> " + a_second + " [label=<sophia_love 0: as A>"), std::string::npos) << graph;
    EXPECT_NE(graph.find(b_first + " -> " + b_second + " [label=<sophia_love &gt; 0>"), std::string::npos) << graph;
    EXPECT_NE(graph.find("switch: option A unless sophia_love &gt; 0"), std::string::npos);
}

// A branch that starts after beats shared by every pick is entered from the last of them, each
// edge naming its option.
TEST(StoryGraph, ALaterBranchIsEnteredByEdgesThatNameTheOption) {
    std::string text = read_text(source / "tests/content/fixtures/small_story/chapter_01.toml");
    const std::string branch = "[[beat]]\n[beat.by_choice.a]\nspeaker = \"Sophia\"\nline = \"Good pick.\"";
    ASSERT_NE(text.find(branch), std::string::npos);
    text.insert(text.find(branch), "[[beat]]\nspeaker = \"story\"\nline = \"Everyone walks on.\"\n\n");
    const auto script = testing::script_from_text(text);
    ASSERT_TRUE(script);
    const std::string graph = chapter_graph(*script);
    const std::string shared = node_with(graph, "Everyone walks on.");
    EXPECT_NE(graph.find(shared + " -> " + node_with(graph, "Good pick.") + " [label=<A · Left>"), std::string::npos)
        << graph;
    EXPECT_NE(graph.find(shared + " -> " + node_with(graph, "Hmm, if you say so") + " [label=<B · Right way>"),
              std::string::npos);
}

// docs/graphs holds what tools/graphs.sh makes: the graph of every chapter of the story as it
// stands, and its drawing; nothing of a chapter that is gone.
TEST(StoryGraph, TheCommittedGraphsAreThoseOfTheChaptersAsTheyStand) {
    const fs::path graphs = source / "docs/graphs";
    std::set<std::string> expected;
    for (const auto& [number, script] : testing::real_chapters().scripts) {
        const std::string name = "chapter_" + two_digits(number);
        expected.insert(name + ".dot");
        expected.insert(name + ".svg");
        EXPECT_EQ(read_text(graphs / (name + ".dot")), chapter_graph(*script))
            << name << " has changed since its graph was drawn: run tools/graphs.sh and commit docs/graphs";
        EXPECT_TRUE(fs::is_regular_file(graphs / (name + ".svg"))) << name << ".svg: run tools/graphs.sh";
    }
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(graphs)) present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected) << "run tools/graphs.sh";
}

}  // namespace
}  // namespace summer
