// The store's game-start values, the New Game reset and the keys that work in every scene.
#include "state/store.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "state/save_file.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// Covers saved and unsaved fields alike, and serves both a fresh game and the restart after Back.
void expect_game_start_values(Store& s) {
    EXPECT_EQ(s.current_frame, 0);
    EXPECT_EQ(s.choice_a, "");
    EXPECT_EQ(s.choice_b, "");
    EXPECT_EQ(s.choice_c, "");
    EXPECT_EQ(s.notification_message, "");
    EXPECT_EQ(s.temp_choice, 0);
    EXPECT_EQ(s.master_volume, 1);
    for (auto name : relationship_score_names()) EXPECT_EQ(*s.score(name), 0) << name;
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.player_look, 0);
    EXPECT_EQ(s.followers, 347);
    EXPECT_EQ(s.fitness, 1);
    EXPECT_EQ(s.brains, 1);
    EXPECT_EQ(s.popularity, 1);
    EXPECT_EQ(s.gpa, 3.5);
    EXPECT_EQ(s.dating, "Single");
    EXPECT_EQ(s.current_chapter, 1);
}

// Gives each field checked by expect_game_start_values a value other than its start value; the
// scores count up from 1, so none stays 0. A field added there needs a line here, or a restart
// that forgets it would go unnoticed.
void scramble(Store& s) {
    s.current_frame = 12;
    s.choice_a = "A";
    s.choice_b = "B";
    s.choice_c = "C";
    s.notification_message = "Chris Love +1";
    s.temp_choice = 2;
    s.master_volume = 0;
    double v = 1;
    for (auto name : relationship_score_names()) *s.score(name) = v++;
    s.player_name = "Robin";
    s.player_look = 4;
    s.followers = 999;
    s.fitness = 5;
    s.brains = 6;
    s.popularity = 7;
    s.gpa = 2.25;
    s.dating = "Taken";
    s.current_chapter = 9;
}

TEST(Store, right_after_game_start_every_field_holds_its_game_start_value) {
    HeadlessGame game;
    expect_game_start_values(game.store());
    // The ad call has to be the very first one; at() throws and fails the test if there was none.
    EXPECT_EQ(game.headless.ads.calls().at(0), "initialise " + game.headless.settings.ad_unit_id);
}

// dating is the exception among the 27 saved fields: the reset passes over it, so "Taken" survives
// while the other 26 go back to their start values.
TEST(Store, reset_restores_the_saved_fields_but_keeps_dating_and_the_unsaved_ones) {
    HeadlessGame game;
    Store& s = game.store();
    scramble(s);
    store_reset(s);
    for (auto name : relationship_score_names()) EXPECT_EQ(*s.score(name), 0) << name;
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.player_look, 0);
    EXPECT_EQ(s.followers, 347);
    EXPECT_EQ(s.fitness, 1);
    EXPECT_EQ(s.brains, 1);
    EXPECT_EQ(s.popularity, 1);
    EXPECT_EQ(s.gpa, 3.5);
    EXPECT_EQ(s.current_chapter, 1);
    // Left as they were:
    EXPECT_EQ(s.dating, "Taken");
    // The start value is 1, so the 0 from scramble shows that the reset did not touch it.
    EXPECT_EQ(s.master_volume, 0);
    EXPECT_EQ(s.temp_choice, 2);
    EXPECT_EQ(s.current_frame, 12);
    EXPECT_EQ(s.choice_a, "A");
    EXPECT_EQ(s.choice_c, "C");
    EXPECT_EQ(s.notification_message, "Chris Love +1");
}

// The constructor's true turns on the developer keys. From the start value 1, z goes down to 0,
// and from 17, x goes up to 18: neither end is clamped, and the file must hold the new number
// after each press.
TEST(StoreKeys, z_and_x_move_the_chapter_unbounded_and_save_it) {
    HeadlessGame game(true);
    game.press(Key::z);
    EXPECT_EQ(game.store().current_chapter, 0);
    EXPECT_EQ(IniDocument::parse(*read_whole_file(game.save_file())).number("save1", "current_chapter"), 0);
    game.store().current_chapter = 17;
    game.press(Key::x);
    EXPECT_EQ(game.store().current_chapter, 18);
    EXPECT_EQ(IniDocument::parse(*read_whole_file(game.save_file())).number("save1", "current_chapter"), 18);
    EXPECT_EQ(game.engine.scene(), "title");  // no scene change
}

// Only c depends on the developer flag here.
TEST(StoreKeys, c_sets_the_look_to_zero_and_escape_ends_the_game) {
    HeadlessGame game(true);
    game.store().player_look = 5;
    game.press(Key::c);
    EXPECT_EQ(game.store().player_look, 0);
    game.press(Key::escape);
    EXPECT_TRUE(game.engine.ended());
}

// Chapter and look alone would not show a stray save, so the test also checks that no file was
// created.
TEST(StoreKeys, without_the_developer_flag_z_x_and_c_do_nothing_and_are_traced_as_ignored) {
    HeadlessGame game;
    game.store().player_look = 5;
    for (Key key : {Key::z, Key::x, Key::c}) game.press(key);
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().player_look, 5);
    EXPECT_FALSE(std::filesystem::exists(game.save_file()));
    std::vector<std::string> keys;
    for (const auto& line : game.headless.trace.lines()) {
        // Cuts off whatever the trace puts before the word key, so the comparison depends only on
        // the event, its order and there being one line per press.
        if (line.find(" key ") != std::string::npos) keys.push_back(line.substr(line.find(" key ") + 1));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"key name=z ignored=not_developer",
                                              "key name=x ignored=not_developer",
                                              "key name=c ignored=not_developer"}));
}

TEST(StoreKeys, back_removes_the_banner_and_restarts_with_game_start_values_leaving_the_save) {
    HeadlessGame game;
    game.tap(10, 10);  // into the main menu: on the title itself, Back leaves the game
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    Store& before = game.store();
    scramble(before);
    // The file now holds scrambled values such as chapter 9, so a restart that saved its start
    // values over it would change the text compared at the end.
    ASSERT_TRUE(save_game(game.engine));
    const auto saved = read_whole_file(game.save_file());
    // Drops the calls made since the game started, so the list below holds just what Back causes:
    // the banner goes first, then the ads are initialised again as at a fresh start.
    game.headless.ads.clear();
    game.press(Key::back);
    EXPECT_EQ(game.headless.ads.calls(),
              (std::vector<std::string>{"remove_banner",
                                        "initialise " + game.headless.settings.ad_unit_id}));
    EXPECT_EQ(game.engine.scene(), "title");
    // The store is fetched again instead of using the earlier reference, so the check does not
    // rely on the restart keeping the same object.
    expect_game_start_values(game.store());
    EXPECT_EQ(read_whole_file(game.save_file()), saved);
}

}  // namespace
}  // namespace summer
