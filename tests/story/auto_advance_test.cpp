// Auto-advance: with A pressed, each line waits a while and the story reads on through the same
// path as a tap, so the beats, picks and store are those of a tapped run; it waits where a tap
// would not simply read on (the look chooser, the name prompt, a choice) and stops with A.
#include <gtest/gtest.h>

#include "story/chapter_controller.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

std::vector<std::string> beats_of(const HeadlessGame& game) {
    std::vector<std::string> beats;
    for (const auto& line : game.headless.trace.lines()) {
        const auto at = line.find(" beat ");
        if (at != std::string::npos) beats.push_back(line.substr(at + 1));
    }
    return beats;
}

void start_chapter_one(HeadlessGame& game) {
    game.headless.prompt.answer_next("Zoë");
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
}

// Waits with auto-advance until `done` holds; false if it never does within a long read.
template <class Done>
bool read_until(HeadlessGame& game, Done done) {
    for (int tick = 0; tick < 60 * 600; ++tick) {
        if (done()) return true;
        game.wait(1);
    }
    return done();
}

TEST(AutoAdvance, ReadsOnLikeTapsAndWaitsForThePlayerAtTheLookTheNameAndAChoice) {
    HeadlessGame tapped(true);
    start_chapter_one(tapped);
    HeadlessGame reading(true);
    start_chapter_one(reading);
    reading.press(Key::a);

    // The start card, then the look chooser, where auto-advance waits for Confirm.
    ASSERT_TRUE(read_until(reading, [&] { return reading.engine.count("player_look_choose") > 0; }));
    reading.wait(600);
    EXPECT_EQ(reading.store().current_frame, 1);
    ASSERT_TRUE(reading.tap_entity("button_confirm_look"));
    // The name beat opens a prompt: only the player's tap does that.
    const double at_name = reading.store().current_frame;
    reading.wait(600);
    EXPECT_EQ(reading.store().current_frame, at_name);
    EXPECT_TRUE(reading.headless.prompt.asked().empty());
    reading.tap(400, 590);
    ASSERT_EQ(reading.headless.prompt.asked().size(), 1u);
    // On to the first choice, where it waits.
    ASSERT_TRUE(read_until(reading, [&] { return reading.engine.count("button_choice_a") > 0; }));
    const double at_choice = reading.store().current_frame;
    reading.wait(600);
    EXPECT_EQ(reading.store().current_frame, at_choice);
    EXPECT_EQ(reading.engine.count("button_choice_a"), 1);  // no tap ran the choice beat again

    // The same road by taps: the same beats and the same store.
    tapped.tap(400, 590);
    tapped.tap(400, 590);
    ASSERT_TRUE(tapped.tap_entity("button_confirm_look"));
    while (tapped.engine.count("button_choice_a") == 0 && tapped.store().current_frame < 100) tapped.tap(400, 590);
    EXPECT_EQ(beats_of(reading), beats_of(tapped));
    EXPECT_EQ(reading.store().current_frame, tapped.store().current_frame);
    EXPECT_EQ(reading.store().player_name, tapped.store().player_name);

    // After the pick and its response it reads on; A stops it.
    ASSERT_TRUE(reading.tap_entity("button_choice_a"));
    ASSERT_TRUE(read_until(reading, [&] { return reading.store().current_frame > at_choice + 2; }));
    reading.press(Key::a);
    const double stopped_at = reading.store().current_frame;
    reading.wait(1200);
    EXPECT_EQ(reading.store().current_frame, stopped_at);
    std::vector<std::string> toggles;
    for (const auto& line : reading.headless.trace.lines()) {
        if (line.find(" auto action=") != std::string::npos) toggles.push_back(line.substr(line.find(" auto ") + 1));
    }
    EXPECT_EQ(toggles, (std::vector<std::string>{"auto action=on", "auto action=off"}));
}

TEST(AutoAdvance, ALongerLineWaitsLongerAndTheSpeedPreferenceShortensTheWait) {
    auto ticks_to_first_beat = [](int speed) {
        HeadlessGame game(true);
        game.headless.preferences.set(preference("auto_speed"), speed);
        start_chapter_one(game);
        game.press(Key::a);
        int ticks = 0;
        while (game.store().current_frame == 0 && ticks < 1000) {
            game.wait(1);
            ++ticks;
        }
        return ticks;
    };
    const int slow = ticks_to_first_beat(1);
    const int usual = ticks_to_first_beat(3);
    const int quick = ticks_to_first_beat(5);
    EXPECT_GT(slow, usual);
    EXPECT_GT(usual, quick);
    EXPECT_GE(quick, 30);  // even the quickest gives the eye half a second
}

}  // namespace
}  // namespace summer
