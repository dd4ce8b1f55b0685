// What moves between ticks with motion on: the start card fades in, backgrounds cross-fade, a new
// speaker's portrait comes in from its side while the one before goes, and choice buttons ease in
// one after the other; each settles on the design's picture. With reduced motion (the other story
// tests) every frame is that picture at once.
#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

struct MovingRun : ChapterRun {
    MovingRun() : ChapterRun(fixture_script("branches.toml")) {
        headless.preferences.set(preference("reduced_motion"), 0);
    }
    std::vector<DrawCall> calls(DrawCall::Kind kind, const std::string& name = {}) {
        std::vector<DrawCall> found;
        for (const DrawCall& call : headless.renderer.frame()) {
            if (call.kind == kind && (name.empty() || call.name == name || call.text == name)) found.push_back(call);
        }
        return found;
    }
};

TEST(Motion, TheStartCardFadesInOverItsBackdrop) {
    MovingRun run;
    run.wait(1);  // the chapter's second tick
    const auto early = run.calls(DrawCall::Kind::text, run.controller().chapter_number);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_GT(early[0].alpha, 0);
    EXPECT_LT(early[0].alpha, 0.5);
    run.wait(60);
    EXPECT_EQ(run.calls(DrawCall::Kind::text, run.controller().chapter_number).at(0).alpha, 1);
}

TEST(Motion, ABackgroundChangeCrossFadesFromTheOldOne) {
    MovingRun run;
    run.tap_blank();  // background 28
    run.wait(30);
    run.engine->set_background(Background::numbered(3));
    std::vector<double> alphas;
    for (int tick = 0; tick < 30; ++tick) {
        run.wait(1);
        const auto backgrounds = run.calls(DrawCall::Kind::background);
        ASSERT_FALSE(backgrounds.empty());
        EXPECT_EQ(backgrounds.back().name, "3");
        if (backgrounds.size() == 2) {
            EXPECT_EQ(backgrounds[0].name, "28");
            alphas.push_back(backgrounds[1].alpha);
        }
    }
    ASSERT_GT(alphas.size(), 10u);
    EXPECT_LT(alphas.front(), 0.1);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_EQ(run.calls(DrawCall::Kind::background).size(), 1u);  // settled
}

TEST(Motion, ANewSpeakerComesInFromTheirSideWhileTheOneBeforeGoes) {
    MovingRun run;
    run.tap_blank();
    run.tap_blank();  // Chandra
    run.wait(30);
    run.tap_blank();  // Sophia, on the same side
    auto chandra = run.calls(DrawCall::Kind::sprite, "spr_npc_chandra");
    auto sophia = run.calls(DrawCall::Kind::sprite, "spr_npc_sophia");
    ASSERT_EQ(chandra.size(), 1u);
    ASSERT_EQ(sophia.size(), 1u);
    EXPECT_GT(chandra[0].alpha, 0.5);
    EXPECT_LT(sophia[0].alpha, 0.5);
    EXPECT_GT(sophia[0].x, 664);  // still to the right of its place
    EXPECT_EQ(run.calls(DrawCall::Kind::text, "Sophia").size(), 1u);  // the name shows at once
    EXPECT_TRUE(run.calls(DrawCall::Kind::text, "Chandra").empty());
    run.wait(30);
    EXPECT_TRUE(run.calls(DrawCall::Kind::sprite, "spr_npc_chandra").empty());
    sophia = run.calls(DrawCall::Kind::sprite, "spr_npc_sophia");
    EXPECT_EQ(std::pair(sophia.at(0).x, sophia.at(0).alpha), std::pair(664.0, 1.0));
}

TEST(Motion, ChoiceButtonsEaseInOneAfterTheOtherAndAnswerTapsAtTheirPlace) {
    MovingRun run;
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();  // the three buttons
    auto buttons = run.calls(DrawCall::Kind::sprite, "spr_button_choice");
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_GT(buttons[0].x, 370);
    EXPECT_GT(buttons[0].alpha, buttons[1].alpha);
    EXPECT_EQ(buttons[2].alpha, 0);
    run.wait(40);
    for (const DrawCall& button : run.calls(DrawCall::Kind::sprite, "spr_button_choice")) {
        EXPECT_EQ(std::pair(button.x, button.alpha), std::pair(370.0, 1.0));
    }
    // A tap on a button still on its way in picks it: taps go by the button's own place.
    MovingRun early;
    ASSERT_TRUE(early.tap_to(3));
    early.tap_blank();
    ASSERT_TRUE(early.tap_entity("button_choice_c"));
    EXPECT_EQ(early.store().temp_choice, 2);
}

}  // namespace
}  // namespace summer
