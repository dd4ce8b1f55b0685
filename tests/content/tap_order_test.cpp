// The game's tap order on the real chapters: a button acts before the chapter controller hears
// the same tap, so where a response frame also holds a tap beat (chapter 1 frame 28, chapter 4
// frame 15, chapter 7 frame 27) the pick's tap runs that tap beat and the response is never shown.
#include <fstream>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "story/line_text.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

struct SharedFrame {
    int chapter;
    int choice_frame;
    std::string tap_speaker;
    bool follower_gain;
};

class TapOrder : public ::testing::TestWithParam<SharedFrame> {};

TEST_P(TapOrder, ThePickTapRunsTheTapBeatOfTheResponseFrame) {
    const SharedFrame& c = GetParam();
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/content/chapters/" + chapter_file_name(c.chapter),
                     std::ios::binary);
    if (!in) GTEST_SKIP() << chapter_file_name(c.chapter) << " is not written yet";
    const std::string text(std::istreambuf_iterator<char>(in), {});
    auto script = testing::script_from_text(text);
    ASSERT_TRUE(script);
    testing::ChapterRun run(script);
    ASSERT_TRUE(run.play_to(c.choice_frame));
    run.tap_blank();
    ASSERT_EQ(run.engine->count("button_choice_c"), 1);
    const double followers = run.store().followers;
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    const Beat* tap_beat = script->tap_beat(c.choice_frame + 1);
    ASSERT_NE(tap_beat, nullptr);
    EXPECT_EQ(run.store().current_frame, c.choice_frame + 2);
    EXPECT_EQ(run.controller().character, c.tap_speaker);
    EXPECT_EQ(run.controller().dialogue,
              insert_values(tap_beat->body.fields.line.value_or(""), run.store().player_name, run.store().followers));
    EXPECT_EQ(run.store().followers > followers, c.follower_gain);
    const std::string shown = run.controller().dialogue;
    run.wait(12);  // the timer expires at a frame without a response beat
    EXPECT_EQ(run.store().current_frame, c.choice_frame + 2);
    EXPECT_EQ(run.controller().dialogue, shown);
}

INSTANTIATE_TEST_SUITE_P(Chapters, TapOrder,
                         ::testing::Values(SharedFrame{1, 27, "player", false}, SharedFrame{4, 14, "story", true},
                                           SharedFrame{7, 26, "story", false}),
                         [](const auto& info) { return "chapter_" + two_digits(info.param.chapter); });

}  // namespace
}  // namespace summer
