// The figures of summerstory --stats: what a word is, the counts of a small story whose every
// figure can be worked out by reading it (tests/content/fixtures/small_story), and the walk
// that finds the shortest and longest playthrough held to the real controller playing every path
// of every shipped chapter.
#include "content/story_stats.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/headless/headless_renderer.h"
#include "tests/story/story_fixture.h"
#include "tests/support/real_chapters.h"

namespace summer {
namespace {

const std::filesystem::path small_story = std::filesystem::path(SUMMER_SOURCE_DIR) / "tests/content/fixtures/small_story";

TEST(CountWords, AWordHoldsALetterOrADigit) {
    const struct {
        const char* text;
        int words;
    } cases[] = {
        {"", 0},
        {"Ow. Okay.", 2},
        {"I... okay. Wow.", 3},
        {"{name}, you're at {followers} followers already!", 6},
        {"One row#and the next", 5},  // a row break parts words as a space does
        {"Well -- no. ... !", 2},     // dashes, dots and marks alone are no words
        {"  spaced   out  ", 2},
        {"Ça va, Chloé ?", 3},
        {"三日後 again", 2},  // a run of another script is a word
    };
    for (const auto& c : cases) EXPECT_EQ(count_words(c.text), c.words) << c.text;
}

ChapterLibrary read_small_story() {
    const DirectoryFileSource assets_folder(SUMMER_ASSETS_DIR);
    std::vector<ManifestFault> manifest_faults;
    const AssetCatalog assets = AssetCatalog::load(assets_folder, manifest_faults);
    FixedWidthMeasure measure(1, 24);
    std::vector<ScriptFault> faults;
    ChapterLibrary library = read_chapter_folder(small_story, assets, measure, faults, LintScope::structure);
    for (const auto& fault : faults) ADD_FAILURE() << fault.to_string();
    return library;
}

// Chapter 1 of the small story, worked out by hand from the file:
// - 13 lines, 32 words: "One two three." 3, "Which way now?" 3, the responses 3 and 2, the branch 2
//   and 6, "We go on." 3, the gated beat 1 and 4, "Stay?" 1, its responses 1 and 1, "Night falls." 2;
//   four option labels of 5 words; 37 words in all.
// - Every reading shows 3 + 3 + 3 (the labels) at first and 1 + 2 + 2 at the end ("Stay?", its
//   labels, "Night falls.", which the pick's tap runs, so that the response is never shown).
//   Between them: A shows 3 + 2 + 3 and, its pick raising sophia_love, the 4 words of "more": 12;
//   B shows 2 + 6 + 3 and then 1 with the score at 0 (12) or 4 above it (15). So 26 to 29.
// - "We go on." is written once and said by Sophia on one path and by Chris on the other: it
//   counts for both.
TEST(StoryStats, CountsTheSmallStoryAsItsFileReads) {
    const ChapterLibrary library = read_small_story();
    const StoryStats stats = story_stats(library);
    ASSERT_EQ(stats.chapters.size(), 2u);
    const ChapterStats& fork = stats.chapters.at(1);
    EXPECT_EQ(fork.title, "Fork");
    EXPECT_TRUE(fork.reached);
    EXPECT_EQ(fork.lines, 13);
    EXPECT_EQ(fork.options, 4);
    EXPECT_EQ(fork.option_words, 5);
    EXPECT_EQ(fork.words, 37);
    EXPECT_EQ(fork.playthrough.shortest, 26);
    EXPECT_EQ(fork.playthrough.longest, 29);
    EXPECT_EQ(fork.speakers.at("player").lines, 6);
    EXPECT_EQ(fork.speakers.at("player").words, 11);
    EXPECT_EQ(fork.speakers.at("story").words, 5);
    EXPECT_EQ(fork.speakers.at("Sophia").lines, 4);
    EXPECT_EQ(fork.speakers.at("Sophia").words, 10);
    EXPECT_EQ(fork.speakers.at("Chris").lines, 2);
    EXPECT_EQ(fork.speakers.at("Chris").words, 9);

    // Chapter 2 is written but no scene plays it: counted as written, left out of the playthrough.
    const ChapterStats& later = stats.chapters.at(2);
    EXPECT_FALSE(later.reached);
    EXPECT_EQ(later.words, 6);
    EXPECT_EQ(later.playthrough.shortest, 6);
    EXPECT_EQ(stats.words, 43);
    EXPECT_EQ(stats.lines, 14);
    EXPECT_EQ(stats.speakers.at("story").words, 11);
    EXPECT_EQ(stats.playthrough.shortest, 26);
    EXPECT_EQ(stats.playthrough.longest, 29);
    EXPECT_EQ(reading_minutes(stats.playthrough.longest), 0.1);
    EXPECT_EQ(reading_minutes(1230), 6.2);
}

TEST(StoryStats, TheTableAndTheJsonSayTheSameFigures) {
    const StoryStats stats = story_stats(read_small_story());
    EXPECT_EQ(stats_table(stats),
              "    Chapter                    Lines    Words  Options  Shortest  Longest  Minutes\n"
              "1   Fork                          13       37        4        26       29  0.1\n"
              "2   Later (not played)             1        6        0         6        6  0.0\n"
              "    All chapters                  14       43        4\n"
              "\n"
              "One playthrough (the chapters that are played): 26 to 29 words, 0.1 minutes at 200 words a minute.\n"
              "\n"
              "Speaker                        Lines    Words\n"
              "player                             6       11\n"
              "story                              3       11\n"
              "Sophia                             4       10\n"
              "Chris                              2        9\n"
              "(option labels)                    4        5\n");
    const std::string json = stats_json(stats);
    for (const char* figure : {R"("file" : "chapter_01.toml")", R"("played" : false)", R"("words_a_minute" : 200)",
                               R"("shortest_words" : 26)", R"("longest_words" : 29)", R"("longest_minutes" : 0.1)",
                               R"("Chris" : {)", R"("words" : 43)"}) {
        EXPECT_NE(json.find(figure), std::string::npos) << figure << " in\n" << json;
    }
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

// Words as the trace shows them: each beat's line, and the labels of the options of each choice.
int words_played(const ChapterScript& script, const std::string& picks, double love) {
    testing::ChapterRun run(std::make_shared<const ChapterScript>(script));
    for (auto score : relationship_score_names()) {
        if (score.ends_with("_love")) *run.store().score(score) = love;
    }
    const std::string scene = run.engine->scene();
    std::size_t picked = 0;
    int words = 0;
    for (int taps = 0; run.engine->scene() == scene && taps < 2000; ++taps) {
        const double before = run.store().current_frame;
        run.tap_blank();
        if (run.store().current_frame != before || run.engine->scene() != scene) continue;
        if (run.tap_entity("button_confirm_look")) continue;
        const Beat* choice = script.tap_beat(static_cast<int>(before));
        if (!choice || choice->kind != BeatKind::choice || picked >= picks.size()) break;
        for (const std::string& label : choice->options) words += count_words(label);
        if (!run.tap_entity(std::string("button_choice_") + picks[picked++])) break;
        run.wait(10);
    }
    EXPECT_EQ(run.engine->scene(), script.next_scene) << "picks " << picks;
    for (const std::string& line : run.trace_lines("beat")) {
        const auto text = line.find(" line=\"");
        if (text != std::string::npos) words += count_words(line.substr(text + 7));
    }
    return words;
}

std::vector<std::string> every_combination(const ChapterScript& script) {
    std::vector<std::string> all{""};
    for (const Beat& beat : script.beats) {
        if (beat.kind != BeatKind::choice) continue;
        std::vector<std::string> longer;
        for (const std::string& start : all) {
            for (std::size_t option = 0; option < beat.options.size(); ++option) {
                longer.push_back(start + static_cast<char>('a' + option));
            }
        }
        all = std::move(longer);
    }
    return all;
}

// Every path played with every love score at 0 and at 1 shows words within the walk's shortest
// and longest. Where the chapter reads one love score at most, those plays are every start the
// walk has, and the fewest and the most words played are its figures exactly.
TEST(StoryStats, TheShortestAndLongestReadingsAreWhatTheControllerShows) {
    for (const auto& [number, script] : testing::real_chapters().scripts) {
        SCOPED_TRACE("chapter " + std::to_string(number));
        const PathWords walked = chapter_stats(*script).playthrough;
        const std::set<std::string> scores = script->love_scores_read();
        int fewest = 1 << 30;
        int most = 0;
        for (const std::string& picks : every_combination(*script)) {
            for (const double love : {0.0, 1.0}) {
                const int words = words_played(*script, picks, love);
                EXPECT_GE(words, walked.shortest) << picks;
                EXPECT_LE(words, walked.longest) << picks;
                fewest = std::min(fewest, words);
                most = std::max(most, words);
            }
        }
        if (scores.size() <= 1) {
            EXPECT_EQ(fewest, walked.shortest);
            EXPECT_EQ(most, walked.longest);
        }
    }
}

}  // namespace
}  // namespace summer
