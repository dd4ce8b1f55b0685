// The choice buttons: their column, their labels, the effects table and exactly one pick a tap.
#include "story/choice_button.h"

#include <gtest/gtest.h>

#include "story/effects_table.h"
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
    // Chapter 13 has no cell here, so no score moves; the code is still the option picked, one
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

struct EffectCase {
    int chapter;
    int frame;
    int option;
    std::string field;  // empty: no change
    double change;
    std::string notification;
};

class Effects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effects, ThePickAppliesItsCell) {
    const EffectCase& c = GetParam();
    auto effect = find_effect(c.chapter, c.frame, c.option);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->field, c.field);
    EXPECT_EQ(effect->change, c.change);
    EXPECT_EQ(effect->notification, c.notification);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Effects,
    ::testing::Values(EffectCase{1, 11, 0, "sophia_friend", 1, "Sophia Friend +1"},
                      EffectCase{1, 11, 1, "sophia_love", 1, "Sophia Love +1"},
                      EffectCase{1, 27, 2, "popularity", 2, "Popularity +2"},
                      EffectCase{1, 27, 0, "", 0, ""},
                      EffectCase{2, 11, 1, "chris_friend", -1, "Chris Friend -1"},
                      EffectCase{4, 14, 0, "popularity", 3, "Popularity +3"},
                      EffectCase{7, 26, 2, "popularity", 1, "Popularity +1"},
                      EffectCase{9, 18, 0, "sophia_friend", 1, "Sophia friend +1"},
                      EffectCase{14, 35, 1, "alyssa_friend", 1, "Alyssa Friend +1"},
                      EffectCase{15, 3, 0, "popularity", -1, "Popularity -1"},
                      EffectCase{16, 12, 2, "adam_love", 1, "Adam Love +1"},
                      EffectCase{18, 45, 1, "", 0, ""}));

TEST(EffectsTable, HasOneRowPerChoiceAndNoThirdOptionWhereABeatOffersTwo) {
    EXPECT_EQ(effects_table().size(), 29u);
    EXPECT_FALSE(find_effect(1, 11, 2));
    EXPECT_FALSE(find_effect(18, 45, 2));
    EXPECT_FALSE(find_effect(1, 12, 0));  // no choice there
    for (const EffectsRow& row : effects_table()) {
        for (const OptionEffect& cell : row.options) {
            if (!cell.field.empty()) {
                EXPECT_NE(cell.notification, "") << row.chapter << "/" << row.frame;
            }
        }
    }
}

TEST(ChoiceButtons, PickingBInChapterTwoFrameElevenLowersChrisFriendship) {
    const std::string text = R"(number = 2
title = "  The Lake"
music = "bgm_possible"
next_scene = "myroom_chapter_03"
)";
    std::string beats;
    for (int f = 0; f < 11; ++f) {
        beats += "[[beat]]\nframe = " + std::to_string(f) + "\nspeaker = \"story\"\nline = \"Line.\"\n";
    }
    beats += "[[beat]]\nframe = 11\nkind = \"choice\"\nspeaker = \"story\"\nline = \"Hi?\"\noptions = [\"Fine\", \"Go away\", \"Hey you\"]\n";
    beats += "[[beat]]\nframe = 12\nkind = \"response\"\nspeaker = \"player\"\n[beat.by_choice]\na = \"A\"\nb = \"B\"\nc = \"C\"\n";
    beats += "[[beat]]\nframe = 13\nkind = \"end\"\n[[beat]]\nframe = 14\nkind = \"leave\"\n";
    ChapterRun run(testing::script_from_text(text + beats));
    ASSERT_TRUE(run.tap_to(11));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    EXPECT_EQ(run.store().chris_friend, -1);
    EXPECT_EQ(run.store().notification_message, "Chris Friend -1");
    run.wait(10);
    EXPECT_EQ(run.controller().dialogue, "B");
}

}  // namespace
}  // namespace summer
