// The whole loop a player goes through: launch, title, main menu, New Game, every chapter in a
// row to the stay-tuned screen, back to the menu, and Continue at the saved chapter.
#include <gtest/gtest.h>

#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// One step of a player who always takes the first option: confirm the look, pick option A and
// wait for the answer, or tap the bottom of the screen, where no button stands.
void step(HeadlessGame& game) {
    if (game.engine.count("button_confirm_look") > 0) {
        game.tap_entity("button_confirm_look");
    } else if (game.engine.count("button_choice_a") > 0) {
        game.tap_entity("button_choice_a");
        game.wait(11);
    } else {
        game.tap(400, 590);
    }
}

// Plays the current scene until it changes; false if it never does.
bool play_scene(HeadlessGame& game) {
    const std::string scene = game.engine.scene();
    for (int taps = 0; taps < 500; ++taps) {
        step(game);
        if (game.engine.scene() != scene) return true;
    }
    return false;
}

TEST(WholeLoop, from_launch_through_every_chapter_to_stay_tuned_and_back_to_the_menu) {
    HeadlessGame game;
    ASSERT_TRUE(game.data_faults.empty()) << game.data_faults.front();
    game.tap(400, 300);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    for (int chapter = 1; chapter <= 17; ++chapter) {
        char scene[32];
        std::snprintf(scene, sizeof scene, "myroom_chapter_%02d", chapter);
        ASSERT_EQ(game.engine.scene(), scene);
        EXPECT_EQ(game.store().current_chapter, chapter);
        ASSERT_TRUE(play_scene(game)) << "stuck in " << scene << " at frame "
                                      << game.store().current_frame;
    }
    EXPECT_EQ(game.engine.scene(), "myroom_staytuned");
    EXPECT_EQ(game.store().current_chapter, 18);
    game.tap(400, 300);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    EXPECT_EQ(game.store().current_chapter, 18);  // loaded back from the save
    EXPECT_EQ(game.engine.count("button_menu_tidewell"), 1);
    EXPECT_EQ(game.engine.count("button_menu_ashgrove"), 0);
    ASSERT_TRUE(game.tap_entity("button_continue"));
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
}

TEST(WholeLoop, back_in_a_chapter_returns_to_the_title_and_continue_replays_the_saved_chapter) {
    HeadlessGame game;
    ASSERT_TRUE(game.data_faults.empty()) << game.data_faults.front();
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    game.headless.prompt.answer_next("Sam");
    ASSERT_TRUE(play_scene(game));  // chapter 1 to its end
    ASSERT_EQ(game.engine.scene(), "myroom_chapter_02");
    for (int i = 0; i < 5; ++i) step(game);
    game.press(Key::back);
    ASSERT_EQ(game.engine.scene(), "title");
    EXPECT_EQ(game.store().player_name, "Player");
    game.tap(400, 300);
    EXPECT_EQ(game.store().player_name, "Sam");
    ASSERT_TRUE(game.tap_entity("button_continue"));
    EXPECT_EQ(game.engine.scene(), "myroom_chapter_02");
    EXPECT_EQ(game.store().current_frame, 0);
}

}  // namespace
}  // namespace summer
