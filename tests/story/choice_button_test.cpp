// The choice buttons: their column, their labels, the effects of the file and exactly one pick a tap.
#include "story/choice_button.h"

#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

TEST(ChoiceButtons, StandInAColumnAndDrawTheirLabelsOverAShadow) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    run.wait(1);
    const double ys[3] = {200, 280, 360};
    const char* kinds[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
    for (int i = 0; i < 3; ++i) {
        Entity* button = run.engine->find(kinds[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->x, 370);
        EXPECT_EQ(button->y, ys[i]);
        EXPECT_TRUE(button->in_group(default_choice_group));
    }
    std::vector<DrawCall> labels;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.text == "Yes, now") labels.push_back(call);
    }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(std::pair(labels[0].x, labels[0].y), std::pair(373.0, 187.0));
    EXPECT_EQ(labels[0].corners, Corners::all(colors::black));
    EXPECT_EQ(std::pair(labels[1].x, labels[1].y), std::pair(372.0, 188.0));
    EXPECT_EQ(labels[1].corners, (Corners{colors::white, colors::silver, colors::white, colors::silver}));
    EXPECT_EQ(labels[1].font, "font_dialogue");
    EXPECT_EQ(labels[1].line_separation, 24);
    EXPECT_EQ(labels[1].wrap_width, 784);
}

TEST(ChoiceButtons, APickAfterADeveloperKeyStillStartsThisScenesResponse) {
    ChapterRun run(fixture_script("branches.toml"), 8, true);
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    run.engine->tick(std::vector<InputEvent>{InputEvent::press(Key::x)});  // chapter 13 now
    ASSERT_EQ(run.store().current_chapter, 13);
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    EXPECT_EQ(run.store().current_frame, 4);
    run.wait(10);
    EXPECT_EQ(run.store().current_frame, 5);
    // Chapter 13 is not this scene's chapter, so no score moves; the code is still the option picked, one
    // this chapter's beats know (a code from another chapter's cell could leave a branch run with
    // no beat for it: the tap storm found that dead end).
    EXPECT_EQ(run.controller().dialogue, "Response B");
    EXPECT_EQ(run.store().temp_choice, 1);
}

TEST(ChoiceButtons, ATwoOptionChoiceLeavesTheThirdLabelAsItWas) {
    ChapterRun run(fixture_script("shared_frame.toml"));
    run.store().choice_c = "left over";
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    EXPECT_EQ(run.engine->count("button_choice_c"), 0);
    EXPECT_EQ(run.store().choice_c, "left over");
}

TEST(ChoiceButtons, OneTapOnStackedSetsMakesExactlyOnePick) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    for (int i = 0; i < 3; ++i) run.tap_blank();
    ASSERT_EQ(run.engine->count("button_choice_a"), 3);
    ASSERT_TRUE(run.tap_entity("button_choice_a"));
    EXPECT_EQ(run.store().popularity, 3);  // 1, raised by 2 once, not three times
    EXPECT_EQ(run.store().current_frame, 4);
    EXPECT_EQ(run.engine->count("notification"), 1);
    for (const char* kind : {"button_choice_a", "button_choice_b", "button_choice_c"}) {
        EXPECT_EQ(run.engine->count(kind), 0) << kind;
    }
    EXPECT_EQ(run.trace_lines("pick").size(), 1u);
}

TEST(ChoiceButtons, APickWithoutChangeStillRecordsItsCodeAndMovesOn) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_c"));
    EXPECT_EQ(run.store().temp_choice, 2);
    EXPECT_EQ(run.store().current_frame, 4);
    EXPECT_EQ(run.store().popularity, 1);
    EXPECT_EQ(run.engine->count("notification"), 0);
    EXPECT_EQ(run.controller().response_timer(), 10);
}

// The pick applies the effect its option has in the chapter file: the field, the change (down as
// well as up) and the popup; an option without one only records its code.
TEST(ChoiceButtons, APickAppliesTheEffectItsOptionHasInTheFile) {
    const std::string text = R"(number = 2
title = "  The Lake"
music = "bgm_possible"
next_scene = "myroom_chapter_03"

[[beat]]
speaker = "story"
line = "Line."

[[beat]]
kind = "choice"
speaker = "story"
line = "Hi?"

[[beat.option]]
label = "Fine"

[[beat.option]]
label = "Go away"
change = { chris_friend = -1 }
popup = "Chris Friend -1"

[[beat.option]]
label = "Hey you"
change = { chris_love = 0.5 }

[[beat]]
kind = "response"
speaker = "player"
[beat.by_choice]
a = "A"
b = "B"
c = "C"

[[beat]]
kind = "end"

[[beat]]
kind = "leave"
)";
    struct Case {
        const char* button;
        double chris_friend;
        double chris_love;
        const char* popup;
        const char* response;
    } cases[] = {
        {"button_choice_a", 0, 0, "", "A"},
        {"button_choice_b", -1, 0, "Chris Friend -1", "B"},
        {"button_choice_c", 0, 0.5, "", "C"},
    };
    for (const Case& c : cases) {
        ChapterRun run(testing::script_from_text(text));
        ASSERT_TRUE(run.tap_to(1));
        run.tap_blank();
        ASSERT_TRUE(run.tap_entity(c.button));
        EXPECT_EQ(run.store().chris_friend, c.chris_friend) << c.button;
        EXPECT_EQ(run.store().chris_love, c.chris_love) << c.button;
        EXPECT_EQ(run.store().notification_message, c.popup) << c.button;
        EXPECT_EQ(run.engine->count("notification"), *c.popup ? 1 : 0) << c.button;
        run.wait(10);
        EXPECT_EQ(run.controller().dialogue, c.response) << c.button;
    }
}

}  // namespace
}  // namespace summer
