// The game's tap order on the real chapters: a button acts before the chapter controller hears
// the same tap, so where a response frame also holds a tap beat (same_frame) the pick's tap runs
// that tap beat and the response is never shown.
#include <gtest/gtest.h>

#include "story/line_text.h"
#include "tests/story/story_fixture.h"
#include "tests/support/real_chapters.h"

namespace summer {
namespace {

struct SharedFrame {
    int chapter;
    int choice_frame;
};

// Every response frame of the story that also holds a tap beat.
std::vector<SharedFrame> shared_frames() {
    std::vector<SharedFrame> all;
    for (const auto& [number, script] : testing::real_chapters().scripts) {
        for (const Beat& beat : script->beats) {
            if (beat.same_frame) all.push_back({number, beat.frame - 1});
        }
    }
    return all;
}

class TapOrder : public ::testing::TestWithParam<SharedFrame> {};

TEST_P(TapOrder, ThePickTapRunsTheTapBeatOfTheResponseFrame) {
    const SharedFrame& c = GetParam();
    auto script = testing::real_chapter(c.chapter);
    ASSERT_TRUE(script);
    testing::ChapterRun run(script);
    ASSERT_TRUE(run.play_to(c.choice_frame));
    run.tap_blank();
    ASSERT_GE(run.engine->count("button_choice_b"), 1);
    const double followers = run.store().followers;
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    const Beat* tap_beat = script->tap_beat(c.choice_frame + 1);
    ASSERT_NE(tap_beat, nullptr);
    EXPECT_EQ(run.store().current_frame, c.choice_frame + 2);
    EXPECT_EQ(run.controller().character, tap_beat->body.fields.speaker.value_or(""));
    EXPECT_EQ(run.controller().dialogue,
              insert_values(tap_beat->body.fields.line.value_or(""), run.store().player_name, run.store().followers));
    EXPECT_EQ(run.store().followers > followers, tap_beat->body.fields.follower_gain.value_or(false));
    const std::string shown = run.controller().dialogue;
    run.wait(12);  // the timer expires at a frame without a response beat
    EXPECT_EQ(run.store().current_frame, c.choice_frame + 2);
    EXPECT_EQ(run.controller().dialogue, shown);
}

INSTANTIATE_TEST_SUITE_P(Chapters, TapOrder, ::testing::ValuesIn(shared_frames()), [](const auto& info) {
    return "chapter_" + two_digits(info.param.chapter) + "_frame_" + std::to_string(info.param.choice_frame + 1);
});

}  // namespace
}  // namespace summer
