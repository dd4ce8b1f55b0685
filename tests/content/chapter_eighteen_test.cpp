// Chapter 18's switch on the real chapter file: holding Sophia while sophia_love is 0 shows her
// thanks at frame 47, then option A's beats at frames 48 to 50; with a point of love option B's run
// plays throughout.
#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "story/line_text.h"
#include "tests/story/story_fixture.h"
#include "tests/support/real_chapters.h"

namespace summer {
namespace {

class ChapterEighteen : public ::testing::TestWithParam<double> {};

TEST_P(ChapterEighteen, TheSwitchSendsTheRunBackToOptionAWithoutLove) {
    const double love = GetParam();
    auto script = testing::real_chapter(18);
    ASSERT_TRUE(script);
    testing::ChapterRun run(script);
    run.store().sophia_love = love;
    ASSERT_TRUE(run.play_to(45, 1));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    run.wait(10);
    ASSERT_EQ(run.store().current_frame, 47);
    auto entry = [&](int frame, int code) {
        const auto& node = (*script->tap_beat(frame)->body.by_choice)[static_cast<std::size_t>(code)];
        return std::pair(*node->fields.speaker, insert_values(*node->fields.line, run.store().player_name, 0));
    };
    run.tap_blank();
    EXPECT_EQ(std::pair(run.controller().character, run.controller().dialogue), entry(47, 1));
    EXPECT_EQ(run.store().temp_choice, love > 0 ? 1 : 0);
    for (int frame = 48; frame <= 50; ++frame) {
        run.tap_blank();
        EXPECT_EQ(std::pair(run.controller().character, run.controller().dialogue), entry(frame, love > 0 ? 1 : 0))
            << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Love, ChapterEighteen, ::testing::Values(0.0, 1.0));

}  // namespace
}  // namespace summer
