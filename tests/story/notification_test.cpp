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

TEST(Notification, KeepsItsOwnMessageOverItsShadowAndPillAtItsAlpha) {
    ChapterRun run(fixture_script("branches.toml"));
    notify(*run.engine, "First");
    run.wait(150);
    run.store().notification_message = "Second";
    run.wait(1);
    std::vector<DrawCall> texts;
    const DrawCall* pill = nullptr;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        EXPECT_NE(call.text, "Second");
        if (call.kind == DrawCall::Kind::text && call.text == "First") texts.push_back(call);
        if (call.kind == DrawCall::Kind::fill_round_rect && call.y > 300) pill = &call;
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::pair(texts[0].x, texts[0].y), std::pair(301.0, 350.0));
    EXPECT_EQ(texts[0].corners, Corners::all(colors::black));
    EXPECT_EQ(std::pair(texts[1].x, texts[1].y), std::pair(300.0, 349.0));
    EXPECT_EQ(texts[1].corners, (Corners{colors::white, colors::silver, colors::white, colors::silver}));
    EXPECT_NEAR(texts[1].alpha, 1 - 51 * 0.005, 1e-9);
    EXPECT_EQ(texts[1].wrap_width, 784);
    // The pill stands behind the text and fades with it.
    ASSERT_NE(pill, nullptr);
    EXPECT_LT(pill->x, 300);
    EXPECT_LT(pill->y, 349);
    EXPECT_GT(pill->y2, 349 + 24);
    EXPECT_LT(pill->alpha, texts[1].alpha);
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

TEST(Notification, PopupsRaisedCloseTogetherEachShowTheirOwnMessageARowApart) {
    ChapterRun run(fixture_script("branches.toml"));
    notify(*run.engine, "Popularity +2");
    gain_random_followers(*run.engine);  // the same tick
    run.wait(10);
    notify(*run.engine, "Sophia Love +1");  // the first two are still within a row of the start
    run.wait(30);
    notify(*run.engine, "Chris Friend -1");  // the rest have risen more than a row: no offset
    run.wait(1);
    // Message and drawn height; shadows and the start card left out.
    std::vector<std::pair<std::string, double>> shown;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.y > 300 && call.corners != Corners::all(colors::black)) {
            shown.emplace_back(call.text, call.y);
        }
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], std::pair(std::string("Popularity +2"), 459.0));
    EXPECT_EQ(shown[1].first.rfind("Gained Followers +", 0), 0u);
    EXPECT_EQ(shown[1].second, 459.0 + 24);
    EXPECT_EQ(shown[2], std::pair(std::string("Sophia Love +1"), 469.0 + 48));
    EXPECT_EQ(shown[3], std::pair(std::string("Chris Friend -1"), 499.0));
    // The course itself is the same for all: every popup's own height is where the design puts it.
    std::vector<double> heights;
    for (Entity* entity : run.engine->live_entities()) {
        if (entity->kind() == "notification") heights.push_back(entity->y);
    }
    EXPECT_EQ(heights, (std::vector<double>{459, 459, 469, 499}));
}

}  // namespace
}  // namespace summer
