// Every chapter file plays from its start card to its next scene, whichever option is picked at
// every choice and whatever the love scores are: no frame leaves the player stuck.
#include <fstream>

#include <gtest/gtest.h>

#include "content/chapter_catalogue.h"
#include "content/chapter_library.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

// Runs one parameterised test for each chapter, option and love value that plays() lists. Each run
// reads the chapter's file from the source tree and drives it through a ChapterRun, while the
// chapter's catalogue record supplies the frame to reach and the scene expected after it.
struct Play {
    int chapter;
    int option;
    double love;
};

class EveryChapter : public ::testing::TestWithParam<Play> {};

TEST_P(EveryChapter, PlaysToItsNextScene) {
    const Play& p = GetParam();
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/content/chapters/" + chapter_file_name(p.chapter),
                     std::ios::binary);
    // A chapter counted in chapter_count but without a file is skipped, not failed.
    if (!in) GTEST_SKIP() << chapter_file_name(p.chapter) << " is not written yet";
    auto script = testing::script_from_text(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(script);
    testing::ChapterRun run(script);
    for (const char* score : {"sophia_love", "chris_love", "jacob_love"}) *run.store().score(score) = p.love;
    const int leave = find_chapter_record(p.chapter)->leave_frame();
    ASSERT_TRUE(run.play_to(leave, p.option)) << "stuck at frame " << run.store().current_frame;
    EXPECT_EQ(run.store().current_chapter, p.chapter + 1);
    // Reaching the leave frame has already moved current_chapter on; the scene is checked only
    // after one more tap.
    run.tap_blank();
    EXPECT_EQ(run.engine->scene(), find_chapter_record(p.chapter)->next_scene);
}

std::vector<Play> plays() {
    std::vector<Play> all;
    for (int chapter = 1; chapter <= chapter_count; ++chapter) {
        for (int option = 0; option < 3; ++option) {
            // Three options at two love values make six plays a chapter.
            for (double love : {0.0, 1.0}) all.push_back({chapter, option, love});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Content, EveryChapter, ::testing::ValuesIn(plays()), [](const auto& info) {
    // GoogleTest needs unique names of letters, digits and underscores, so love 1.0 becomes a
    // suffix: option 1 in love ends in "_option_b_in_love".
    return "chapter_" + two_digits(info.param.chapter) + "_option_" +
           std::string(1, static_cast<char>('a' + info.param.option)) + (info.param.love > 0 ? "_in_love" : "");
});

}  // namespace
}  // namespace summer
