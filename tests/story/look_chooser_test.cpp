// The look chooser and Confirm of the look beat, and the name beat's prompt.
#include "story/look_chooser.h"

#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

// The first tap leaves the start card, the second runs the look beat. A failed ASSERT returns only
// from this helper; the calling test is marked failed but carries on.
void open_chooser(ChapterRun& run) {
    run.tap_blank();
    run.tap_blank();
    ASSERT_EQ(run.engine->count("player_look_choose"), 1);
}

TEST(LookChooser, StandsAtItsPlaceAndStartsAtTheFirstLookWhateverWasLoaded) {
    ChapterRun run(fixture_script("look_and_name.toml"));
    run.store().player_look = 5;
    open_chooser(run);
    Entity* chooser = run.engine->find("player_look_choose");
    EXPECT_EQ(std::pair(chooser->x, chooser->y), std::pair(200.0, 270.0));
    EXPECT_EQ(chooser->frame, 0);
    Entity* confirm = run.engine->find("button_confirm_look");
    EXPECT_EQ(std::pair(confirm->x, confirm->y), std::pair(390.0, 200.0));
    EXPECT_EQ(run.controller().character, "story");
    // The look beat holds the frame counter at 1 until Confirm is tapped.
    EXPECT_EQ(run.store().current_frame, 1);
}

// The look expected after the taps is taps modulo looks, counted from look 0.
struct StepCase {
    int looks;
    int taps;
    double look;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, EachTapShowsTheNextLookAndWrapsAround) {
    const StepCase& c = GetParam();
    ChapterRun run(fixture_script("look_and_name.toml"), c.looks);
    open_chooser(run);
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(run.tap_entity("player_look_choose"));
    // The store follows the chooser as it is tapped, before Confirm: both hold the same look.
    EXPECT_EQ(run.store().player_look, c.look);
    EXPECT_EQ(run.engine->find("player_look_choose")->frame, c.look);
    EXPECT_EQ(run.engine->count("player_look_choose"), 1);  // taps on it spawn nothing more
    EXPECT_EQ(run.store().current_frame, 1);
}

// With 8 looks, 8 taps come back to 0 and 11 % 8 gives 3; with a single look, four taps still
// leave 0.
INSTANTIATE_TEST_SUITE_P(Looks, Steps,
                         ::testing::Values(StepCase{8, 3, 3}, StepCase{8, 8, 0}, StepCase{8, 11, 3},
                                           StepCase{1, 4, 0}, StepCase{2, 3, 1}));

TEST(LookChooser, ConfirmKeepsTheLookOnShowRemovesBothAndRunsFrameTwoAtOnce) {
    ChapterRun run(fixture_script("look_and_name.toml"));
    run.store().player_look = 6;  // loaded, but the chooser shows look 0
    open_chooser(run);
    ASSERT_TRUE(run.tap_entity("button_confirm_look"));
    EXPECT_EQ(run.store().player_look, 0);
    EXPECT_EQ(run.engine->count("player_look_choose"), 0);
    EXPECT_EQ(run.engine->count("button_confirm_look"), 0);
    // One tap takes the counter from 1 to 3, because the frame after the look beat runs within the
    // same tap and already shows its question.
    EXPECT_EQ(run.store().current_frame, 3);
    EXPECT_EQ(run.controller().dialogue, "What should people call me?");
}

TEST(LookChooser, ConfirmDrawsItsCaptionLikeAChoiceButton) {
    ChapterRun run(fixture_script("look_and_name.toml"));
    open_chooser(run);
    std::vector<DrawCall> captions;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.text == "Confirm") captions.push_back(call);
    }
    ASSERT_EQ(captions.size(), 2u);
    // Shadow first, then the caption over it. From the button at (390, 200) the offsets are (+3,
    // -13) and (+2, -12), the same that a choice button uses.
    EXPECT_EQ(std::pair(captions[0].x, captions[0].y), std::pair(393.0, 187.0));
    EXPECT_EQ(std::pair(captions[1].x, captions[1].y), std::pair(392.0, 188.0));
}

struct NameCase {
    std::string answer;
    std::string greeting;
};

class Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Names, TheNameIsStoredAsTypedAndGreeted) {
    const NameCase& c = GetParam();
    ChapterRun run(fixture_script("look_and_name.toml"));
    open_chooser(run);
    ASSERT_TRUE(run.tap_entity("button_confirm_look"));
    // The answer is queued before the tap, since the tap itself opens the prompt and takes it.
    run.headless.prompt.answer_next(c.answer);
    run.tap_blank();
    ASSERT_EQ(run.headless.prompt.asked().size(), 1u);
    EXPECT_EQ(run.headless.prompt.asked()[0].message, "Enter your name.");
    EXPECT_EQ(run.headless.prompt.asked()[0].prefilled, "Player");
    EXPECT_EQ(run.store().player_name, c.answer);
    EXPECT_EQ(run.store().current_frame, 4);
    EXPECT_EQ(run.controller().character, "story");
    EXPECT_EQ(run.controller().dialogue, c.greeting);
}

// Nothing is trimmed or refused: an empty answer leaves a gap in the greeting, and the two spaces
// before Zoë add to the line's own. A hash stays in the dialogue text, and a name of {name} is not
// filled in a second time.
INSTANTIATE_TEST_SUITE_P(Answers, Names,
                         ::testing::Values(NameCase{"Player", "Nice to meet you, Player!"},
                                           NameCase{"", "Nice to meet you, !"},
                                           NameCase{"  Zoë ", "Nice to meet you,   Zoë !"},
                                           NameCase{"A#B", "Nice to meet you, A#B!"},
                                           NameCase{"{name}", "Nice to meet you, {name}!"}));

}  // namespace
}  // namespace summer
