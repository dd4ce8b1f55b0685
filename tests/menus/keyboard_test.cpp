// Keyboard play: Space and Return advance as a tap would, the digits pick, the arrows move a
// visible focus over every button and Return presses it; and the preferences scene.
#include <gtest/gtest.h>

#include <set>

#include "platform/atomic_file.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// Drives a headless game by key presses and checks it against taps, against the buttons on screen
// and against the stored preferences. The helper events() cuts a trace down to the lines of one
// event, without what stands before their first space, so that the runs of two games can be
// compared. A second helper taps from the title through the main menu into chapter one, which the
// beat and choice tests need before their first key.
std::vector<std::string> events(const HeadlessGame& game, const std::string& event) {
    std::vector<std::string> found;
    for (const auto& line : game.headless.trace.lines()) {
        const auto at = line.find(' ');
        // The space after the name is part of the comparison, so "pick" does not match a longer
        // word that starts the same way. On a line without a space, at + 1 wraps round to 0 and
        // the comparison starts at the line's beginning.
        if (line.compare(at + 1, event.size() + 1, event + " ") == 0) found.push_back(line.substr(at + 1));
    }
    return found;
}

void into_chapter_one(HeadlessGame& game) {
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
}

TEST(Keyboard, SpaceAndReturnRunTheSameBeatsAsTapsWhereNoButtonStands) {
    HeadlessGame tapped(true);
    HeadlessGame spaced(true);
    into_chapter_one(tapped);
    into_chapter_one(spaced);
    // The keys alternate as Space, Return, Space, so both are held to the same three taps.
    for (int i = 0; i < 3; ++i) {
        tapped.tap(400, 590);
        spaced.press(i % 2 == 0 ? Key::space : Key::enter);
    }
    EXPECT_EQ(spaced.store().current_frame, 1);  // the look chooser is up
    EXPECT_EQ(events(spaced, "beat"), events(tapped, "beat"));
    EXPECT_EQ(spaced.engine.count("player_look_choose"), 1);
    // On the title, Space is a tap too.
    HeadlessGame title;
    title.press(Key::space);
    EXPECT_EQ(title.engine.scene(), "myroom_mainmenu");
}

TEST(Keyboard, TheDigitsPickTheOptionsOfAChoiceOnScreenAndNothingElse) {
    HeadlessGame game(true);
    into_chapter_one(game);
    game.headless.prompt.answer_next("Zoë");
    // Up to the first choice with three options, answering every choice with its last option.
    bool three_picked = false;
    // The bound of 200 turns a story that never reaches three options into a failure after the
    // loop instead of a hang. The test for button_choice_c has to come before the one for
    // button_choice_b, since three options include b as well.
    for (int i = 0; i < 200 && !three_picked; ++i) {
        if (game.engine.count("button_confirm_look") > 0) {
            game.press(Key::three);  // no choice on screen: nothing happens
            EXPECT_EQ(game.engine.count("button_confirm_look"), 1);
            game.tap_entity("button_confirm_look");
        } else if (game.engine.count("button_choice_c") > 0) {
            game.press(Key::three);
            three_picked = true;
        } else if (game.engine.count("button_choice_b") > 0) {
            const double frame = game.store().current_frame;
            game.press(Key::three);  // two options: 3 picks nothing
            EXPECT_EQ(game.store().current_frame, frame);
            game.press(Key::two);
            EXPECT_EQ(game.store().current_frame, frame + 1);
            game.wait(11);
        } else {
            game.press(Key::space);
        }
    }
    ASSERT_TRUE(three_picked);
    const auto picks = events(game, "pick");
    // With at least two picks, the first and the last in the trace are different choices: one
    // answered with 2, the other with 3.
    ASSERT_GE(picks.size(), 2u);
    EXPECT_NE(picks.back().find("option=c"), std::string::npos);
    EXPECT_NE(picks.front().find("option=b"), std::string::npos);
    EXPECT_EQ(game.engine.count("button_choice_a"), 0);  // one pick removed the buttons
}

TEST(Keyboard, TheArrowsReachEveryMainMenuButtonAndReturnPressesTheFocusedOne) {
    HeadlessGame game;
    game.tap(400, 300);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    std::set<std::string> buttons;
    // Buttons are gathered by kind, so two entities of one kind would count once, here and in the
    // reached set alike.
    for (Entity* entity : game.engine.live_entities()) {
        if (entity->focusable) buttons.insert(entity->kind());
    }
    EXPECT_TRUE(buttons.contains("button_settings"));
    EXPECT_TRUE(buttons.contains("button_newgame"));
    std::set<std::string> reached;
    for (Key arrow : {Key::down, Key::right, Key::up, Key::left}) {
        for (int i = 0; i < 12; ++i) {
            // Each press must leave some button focused, because the next line reads its kind
            // without a null check.
            game.press(arrow);
            reached.insert(game.engine.focused()->kind());
        }
    }
    // Equality works both ways: no focusable kind is missed, and the focus lands on nothing else.
    EXPECT_EQ(reached, buttons);
    // The focus is drawn: two rings round the focused button.
    int rings = 0;
    for (const auto& call : game.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::outline_round_rect) ++rings;
    }
    EXPECT_GE(rings, 2);
    while (game.engine.focused()->kind() != "button_credits") game.press(Key::down);
    game.press(Key::enter);
    EXPECT_EQ(game.engine.scene(), "myroom_credits");
    EXPECT_EQ(game.engine.focused(), nullptr);  // a new scene starts without a focus
}

TEST(PreferencesScene, TheStepsAndTheSwitchChangeThePreferencesWithinTheirBoundsAndBackLeaves) {
    HeadlessGame game;
    game.headless.preferences.set_file(game.folder.path() / preferences_file_name);
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_settings"));
    ASSERT_EQ(game.engine.scene(), "myroom_preferences");
    constexpr PreferenceId music = preference("music_volume");
    constexpr PreferenceId full = preference("fullscreen");
    // One step is 10, as the later 0, 10, 20 show, so twelve taps ask for 120 less. The value
    // stops at 0, and the button still takes taps there.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(game.tap_entity("button_music_volume_down"));
    EXPECT_EQ(game.headless.preferences.value(music), 0);
    ASSERT_TRUE(game.tap_entity("button_music_volume_up"));
    ASSERT_TRUE(game.tap_entity("button_fullscreen"));
    EXPECT_EQ(game.headless.preferences.value(music), 10);
    EXPECT_TRUE(game.headless.preferences.on(full));
    game.wait(1);
    EXPECT_EQ(game.engine.find("button_fullscreen")->frame, 1);
    std::string fault;
    // Reads the file afresh, which shows that the changes reached the disk and not just the
    // preferences in memory.
    const Preferences kept = read_preferences_file(game.folder.path() / preferences_file_name, &fault);
    EXPECT_EQ(kept.value(music), 10);
    EXPECT_TRUE(kept.on(full));
    // Every row can be worked from the keyboard too.
    game.press(Key::down);
    // Nothing had the focus before, so the first Down puts it on the first music button. Right
    // then moves along the row, and Return raises 10 to 20.
    EXPECT_EQ(game.engine.focused()->kind(), "button_music_volume_down");
    game.press(Key::right);
    EXPECT_EQ(game.engine.focused()->kind(), "button_music_volume_up");
    game.press(Key::enter);
    EXPECT_EQ(game.headless.preferences.value(music), 20);
    ASSERT_TRUE(game.tap_entity("button_back"));
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
}

}  // namespace
}  // namespace summer
