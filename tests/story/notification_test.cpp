// Notification popups tick by tick, and the follower gain with its rounded draw.
#include "story/notification.h"

#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

struct CourseCase {
    int update;
    double y;
    double alpha;  // below 0: the popup is gone
};

TEST(Notification, RisesFadesAndGoesInItsThreeHundredAndFirstUpdate) {
    ChapterRun run(fixture_script("branches.toml"));
    notify(*run.engine, "Hello");
    Entity* popup = run.engine->find("notification");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::pair(popup->x, popup->y), std::pair(300.0, 500.0));
    const CourseCase course[] = {{1, 499, 1}, {100, 400, 1}, {101, 399, 0.995}, {200, 300, 0.5}, {300, 200, 0}, {301, 199, -1}};
    int done = 0;
    for (const CourseCase& step : course) {
        run.wait(step.update - done);
        done = step.update;
        if (step.alpha < 0) {
            EXPECT_EQ(run.engine->count("notification"), 0) << step.update;
            continue;
        }
        ASSERT_EQ(run.engine->count("notification"), 1) << step.update;
        EXPECT_TRUE(same_number(popup->y, step.y)) << step.update << ": " << popup->y;
        EXPECT_TRUE(same_number(popup->alpha, step.alpha)) << step.update << ": " << popup->alpha;
    }
}

TEST(Notification, DrawsTheCurrentMessageOverItsShadowAtItsAlpha) {
    ChapterRun run(fixture_script("branches.toml"));
    notify(*run.engine, "First");
    run.wait(150);
    run.store().notification_message = "Second";
    run.wait(1);
    std::vector<DrawCall> texts;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.text == "Second") texts.push_back(call);
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::pair(texts[0].x, texts[0].y), std::pair(301.0, 350.0));
    EXPECT_EQ(texts[0].corners, Corners::all(colors::black));
    EXPECT_EQ(std::pair(texts[1].x, texts[1].y), std::pair(300.0, 349.0));
    EXPECT_EQ(texts[1].corners, (Corners{colors::white, colors::silver, colors::white, colors::silver}));
    EXPECT_NEAR(texts[1].alpha, 1 - 51 * 0.005, 1e-9);
    EXPECT_EQ(texts[1].wrap_width, 784);
}

struct GainCase {
    double draw;
    double popularity;
    double gain;
};

class Gains : public ::testing::TestWithParam<GainCase> {};

TEST_P(Gains, TheRoundedDrawPlusPopularity) {
    const GainCase& c = GetParam();
    ChapterRun run(fixture_script("branches.toml"));
    run.store().popularity = c.popularity;
    run.store().followers = 347;
    run.headless.random.push(c.draw);
    gain_random_followers(*run.engine);
    EXPECT_EQ(run.store().followers, 347 + c.gain);
    EXPECT_EQ(run.store().notification_message, "Gained Followers +" + std::to_string(static_cast<int>(c.gain)));
    EXPECT_EQ(run.engine->count("notification"), 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, Gains,
                         ::testing::Values(GainCase{1.0, 1, 2}, GainCase{1.49, 1, 2}, GainCase{1.5, 1, 3},
                                           GainCase{3.2, 4, 7}, GainCase{4.5, 1, 6}, GainCase{5.0, 4, 9},
                                           GainCase{2.7, -1, 2}));

TEST(Notification, APopupRaisedWithAGainInOneTickStandsUnderTheSameMessage) {
    ChapterRun run(fixture_script("branches.toml"));
    notify(*run.engine, "Popularity +2");
    gain_random_followers(*run.engine);
    run.wait(1);
    int shown = 0;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.y >= 499) {  // not the start card
            EXPECT_EQ(call.text.rfind("Gained Followers +", 0), 0u);
            ++shown;
        }
    }
    EXPECT_EQ(shown, 4);  // two popups, each with its shadow
}

}  // namespace
}  // namespace summer
