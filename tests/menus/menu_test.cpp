// The loop around the story: title, main menu, credits, stay-tuned and promotion scenes, with the
// thresholds at which buttons appear and where each tap leads.
#include <gtest/gtest.h>

#include <fstream>

#include "menus/main_menu.h"
#include "menus/menu_buttons.h"
#include "menus/side_scenes.h"
#include "state/save_file.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// Walks the headless game through the scenes around the story and checks which scene, sound, link,
// advert call or stored value each tap or key leads to. Most tests start with open_menu(), which
// can write a save first and then taps the title; the save must be there before that tap, because
// the menu loads it on opening. The recorders for audio, adverts and links keep adding calls, so
// tests clear them just before the action they look at. Value-parameterised suites cover the
// chapter numbers at which behaviour changes.
void write_save(HeadlessGame& game, double chapter) {
    std::ofstream(game.save_file()) << "[save1]\ncurrent_chapter=" << chapter << "\n";
}

// Opens the main menu from the title with a saved chapter.
void open_menu(HeadlessGame& game, std::optional<double> saved_chapter) {
    // Without a chapter the save file is left as it is, so a test can start with none or write a
    // fuller one of its own beforehand.
    if (saved_chapter) write_save(game, *saved_chapter);
    game.tap(10, 10);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
}

// Looks through all calls recorded since the last clear(). The caller has to clear first, because
// starting the title itself records a stop_all.
bool stops_between(const HeadlessAudio& audio) {
    for (const auto& call : audio.calls()) {
        if (call.action == "stop_all") return true;
    }
    return false;
}

TEST(TitleScene, starts_the_menu_music_and_opens_the_menu_on_a_tap_even_on_the_first_tick) {
    HeadlessGame game;
    EXPECT_EQ(game.engine.scene(), "title");
    const auto& calls = game.headless.audio.calls();
    // Stops the test before size() - 2 below could wrap round on a list that is too short.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].action, "stop_all");
    EXPECT_EQ(calls.back().action, "music");
    EXPECT_EQ(calls.back().name, "bgm_menu");
    game.tap(700, 500);
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
}

TEST(TitleScene, back_on_the_title_ends_the_game_instead_of_restarting) {
    HeadlessGame game;
    game.press(Key::back);
    EXPECT_TRUE(game.engine.ended());
}

TEST(TitleScene, the_title_pulses_between_0_899_and_1_101) {
    HeadlessGame game;
    Entity* title = game.engine.find("title");
    ASSERT_NE(title, nullptr);
    // The scale moves by 0.001 a tick: 1.1 after 100 ticks and 1.101 after one more, where it
    // turns. Then 202 ticks take off 0.202, down to 0.899, and the next tick is already on the way
    // up at 0.9.
    game.wait(100);
    EXPECT_NEAR(title->scale_x, 1.1, 1e-9);
    game.wait(1);
    EXPECT_NEAR(title->scale_x, 1.101, 1e-9);
    game.wait(202);
    EXPECT_NEAR(title->scale_x, 0.899, 1e-9);
    game.wait(1);
    EXPECT_NEAR(title->scale_x, 0.9, 1e-9);
    EXPECT_EQ(title->scale_x, title->scale_y);
}

TEST(MainMenu, music_runs_on_unbroken_from_the_title_into_the_menu_and_the_credits) {
    HeadlessGame game;
    // Drops the stop_all that the title recorded on starting; otherwise the check for an unbroken
    // tune would find it.
    game.headless.audio.clear();
    open_menu(game, std::nullopt);
    ASSERT_TRUE(game.tap_entity("button_credits"));
    EXPECT_EQ(game.engine.scene(), "myroom_credits");
    game.tap(400, 300);
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
    EXPECT_FALSE(stops_between(game.headless.audio));
    EXPECT_TRUE(game.headless.audio.is_playing("bgm_menu"));
}

TEST(MainMenu, the_menu_title_loads_the_save_and_pulses_between_0_649_and_0_751) {
    HeadlessGame game;
    open_menu(game, 6);
    EXPECT_EQ(game.store().current_chapter, 6);
    Entity* title = game.engine.find("menu_title");
    ASSERT_NE(title, nullptr);
    // Both start outside the range of the pulse, so the first tick replaces them. The 400 ticks
    // have to cover a full swing, or one of the extremes would be missed.
    double low = 10, high = 0;
    for (int i = 0; i < 400; ++i) {
        game.wait(1);
        low = std::min(low, title->scale_x);
        high = std::max(high, title->scale_x);
    }
    EXPECT_NEAR(low, 0.649, 1e-9);
    EXPECT_NEAR(high, 0.751, 1e-9);
}

TEST(MainMenu, buttons_fade_in_over_50_ticks_and_answer_taps_while_transparent) {
    HeadlessGame game;
    open_menu(game, std::nullopt);
    Entity* newgame = game.engine.find("button_newgame");
    ASSERT_NE(newgame, nullptr);
    EXPECT_EQ(newgame->alpha, 0.02);  // the tick that opened the menu ran its first fade step
    // Each step adds 0.02. The first step and these 48 make 49, so alpha is about 0.98; the 50th
    // brings it to 1, and ten further ticks must not push it past that.
    game.wait(48);
    EXPECT_LT(newgame->alpha, 1);
    game.wait(1);
    EXPECT_NEAR(newgame->alpha, 1, 1e-9);
    game.wait(10);
    EXPECT_NEAR(newgame->alpha, 1, 1e-9);

    // A second game is needed because the first has finished its fade. Here the button is tapped
    // right after the menu opens, at alpha 0.02.
    HeadlessGame fresh;
    open_menu(fresh, std::nullopt);
    ASSERT_TRUE(fresh.tap_entity("button_credits"));
    EXPECT_EQ(fresh.engine.scene(), "myroom_credits");
}

TEST(MainMenu, new_game_resets_the_state_but_keeps_dating_and_opens_chapter_one) {
    HeadlessGame game;
    std::ofstream(game.save_file()) << "[save1]\ncurrent_chapter=9\ndating=\"Taken\"\n"
                                       "sophia_love=3\nplayer_name=\"Kim\"\nfollowers=900\n";
    // Passing no chapter keeps open_menu() from overwriting the save just written.
    open_menu(game, std::nullopt);
    ASSERT_EQ(game.store().current_chapter, 9);
    game.headless.ads.clear();
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    Store& s = game.store();
    // Only dating comes through from the save; the three fields below go back to their starting
    // values.
    EXPECT_EQ(s.dating, "Taken");
    EXPECT_EQ(s.sophia_love, 0);
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.followers, 347);
    EXPECT_EQ(game.engine.scene(), "myroom_chapter_01");
    EXPECT_EQ(game.headless.ads.calls().at(0), "remove_banner");
    // New Game writes nothing: the old save is still there for the next menu.
    load_game(game.engine);
    // The reference s still sees the store that load_game() fills, so the 9 here comes from the
    // file and not from before New Game.
    EXPECT_EQ(s.current_chapter, 9);
}

struct ContinueCase {
    std::optional<double> saved;
    std::string scene;
};

// GoogleTest finds this by its argument type and uses it to name the case in a failure; without it
// the struct would be printed as raw bytes.
void PrintTo(const ContinueCase& c, std::ostream* os) {
    *os << (c.saved ? std::to_string(*c.saved) : std::string("no save"));
}

class ContinueMapping : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ContinueMapping, opens_the_saved_chapter_or_stays_on_the_menu) {
    HeadlessGame game;
    open_menu(game, GetParam().saved);
    // Cleared after the menu has opened, so that entry 0 of each list below is the first call made
    // by the tap on Continue.
    game.headless.audio.clear();
    game.headless.ads.clear();
    ASSERT_TRUE(game.tap_entity("button_continue"));
    EXPECT_EQ(game.engine.scene(), GetParam().scene);
    // The click and the banner's removal are expected even in the cases that stay on the menu.
    EXPECT_EQ(game.headless.audio.calls().at(0).name, "sfx_button");
    EXPECT_EQ(game.headless.ads.calls().at(0), "remove_banner");
}

// Without a save the store keeps its starting chapter, 1, so Continue opens chapter one. A saved
// 0, 18 or 2.5 matches none of the chapters 1 to 17 and leaves the player on the menu.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueMapping,
                         ::testing::Values(ContinueCase{std::nullopt, "myroom_chapter_01"},
                                           ContinueCase{0, "myroom_mainmenu"},
                                           ContinueCase{1, "myroom_chapter_01"},
                                           ContinueCase{9, "myroom_chapter_09"},
                                           ContinueCase{17, "myroom_chapter_17"},
                                           ContinueCase{18, "myroom_mainmenu"},
                                           ContinueCase{2.5, "myroom_mainmenu"}));

// The two lists need not name every button: a kind in neither goes unchecked for that chapter.
struct ThresholdCase {
    double chapter;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << "chapter " << c.chapter; }

class MenuThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(MenuThresholds, show_the_links_and_promotion_buttons_from_their_chapter_on) {
    HeadlessGame game;
    open_menu(game, GetParam().chapter);
    for (const auto& kind : GetParam().shown) EXPECT_EQ(game.engine.count(kind), 1) << kind;
    for (const auto& kind : GetParam().hidden) EXPECT_EQ(game.engine.count(kind), 0) << kind;
}

// The cases sit on both sides of each threshold: 14 and 15 for the links, 17 and 18 for
// button_menu_tidewell, 31 and 32 for button_menu_ashgrove.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuThresholds,
    ::testing::Values(
        ThresholdCase{14, {}, {"button_main_twitter", "button_main_facebook", "button_menu_tidewell"}},
        ThresholdCase{15, {"button_main_twitter", "button_main_facebook"}, {"button_menu_tidewell"}},
        ThresholdCase{17, {"button_main_twitter"}, {"button_menu_tidewell", "button_menu_ashgrove"}},
        ThresholdCase{18, {"button_menu_tidewell"}, {"button_menu_ashgrove"}},
        ThresholdCase{31, {"button_menu_tidewell"}, {"button_menu_ashgrove"}},
        ThresholdCase{32, {"button_menu_tidewell", "button_menu_ashgrove", "button_main_facebook"}, {}}));

TEST(MainMenu, the_sound_toggle_survives_the_credits_and_back_turns_it_on_again) {
    HeadlessGame game;
    open_menu(game, std::nullopt);
    ASSERT_TRUE(game.tap_entity("button_sound"));
    // The volume is held twice, in the store and as the gain of the audio device, and the two have
    // to change together, here and on the way back to 1.
    EXPECT_EQ(game.store().master_volume, 0);
    EXPECT_EQ(game.headless.audio.master_gain(), 0);
    game.wait(1);
    EXPECT_EQ(game.engine.find("button_sound")->frame, 0);

    ASSERT_TRUE(game.tap_entity("button_credits"));
    game.tap(400, 300);
    ASSERT_EQ(game.engine.scene(), "myroom_mainmenu");
    EXPECT_EQ(game.store().master_volume, 0);
    EXPECT_EQ(game.engine.find("button_sound")->frame, 0);

    // Unlike the trip to the credits, Back restarts at the title with a fresh state, which is what
    // brings the volume back.
    game.press(Key::back);
    EXPECT_EQ(game.engine.scene(), "title");
    EXPECT_EQ(game.store().master_volume, 1);
    EXPECT_EQ(game.headless.audio.master_gain(), 1);
}

TEST(MainMenu, quit_ends_the_game) {
    HeadlessGame game;
    open_menu(game, std::nullopt);
    ASSERT_TRUE(game.tap_entity("button_quit"));
    EXPECT_TRUE(game.engine.ended());
}

TEST(MainMenu, social_links_open_the_makers_pages_without_a_sound) {
    HeadlessGame game;
    open_menu(game, 15);
    // The menu's opening may have recorded calls, so the list is emptied to make the final check
    // cover just the two link taps.
    game.headless.audio.clear();
    ASSERT_TRUE(game.tap_entity("button_main_twitter"));
    ASSERT_TRUE(game.tap_entity("button_main_facebook"));
    EXPECT_EQ(game.headless.links.opened(),
              (std::vector<std::string>{game.headless.settings.twitter_page,
                                        game.headless.settings.facebook_page}));
    EXPECT_TRUE(game.headless.audio.calls().empty());
}

struct StaytunedCase {
    double chapter;
    std::string scene;
};

class StaytunedRule : public ::testing::TestWithParam<StaytunedCase> {};

TEST_P(StaytunedRule, a_tap_leads_to_the_main_menu_except_at_19_and_33) {
    HeadlessGame game;
    game.engine.change_scene("myroom_staytuned");
    // Set after the scene change and before the tap, since the tap decides by the chapter stored
    // at that moment.
    game.store().current_chapter = GetParam().chapter;
    game.tap(400, 300);
    EXPECT_EQ(game.engine.scene(), GetParam().scene);
}

// The rule matches exact numbers and is no threshold: 32 leads to the menu again although it lies
// above 19.
INSTANTIATE_TEST_SUITE_P(Cases, StaytunedRule,
                         ::testing::Values(StaytunedCase{18, "myroom_mainmenu"},
                                           StaytunedCase{19, "myroom_tidewell"},
                                           StaytunedCase{32, "myroom_mainmenu"},
                                           StaytunedCase{33, "myroom_ashgrove"}));

TEST(PromotionScenes, buttons_click_then_open_encoded_listings_and_back_returns_to_the_menu) {
    HeadlessGame game;
    // 18 is the lowest chapter at which the menu shows the button tapped next.
    open_menu(game, 18);
    ASSERT_TRUE(game.tap_entity("button_menu_tidewell"));
    ASSERT_EQ(game.engine.scene(), "myroom_tidewell");
    game.headless.audio.clear();
    // Opening a listing must leave the scene in place, or the next button in the list could not be
    // found.
    for (const char* kind : {"button_tidewell", "button_ashgrove", "button_orbitel", "button_whimsey"}) {
        ASSERT_TRUE(game.tap_entity(kind)) << kind;
    }
    const auto& s = game.headless.settings;
    EXPECT_EQ(game.headless.links.opened(),
              (std::vector<std::string>{
                  "https://" + s.store_host + "/store/apps/details?id=" + s.package_tidewell,
                  "https://" + s.store_host + "/store/apps/details?id=" + s.package_ashgrove,
                  "https://" + s.store_host + "/store/apps/details?id=" + s.package_orbitel,
                  "https://" + s.store_host + "/store/apps/details?id=" + s.package_whimsey}));
    // Exactly one call for each of the four taps, so a second sound on any of them would fail
    // here.
    EXPECT_EQ(game.headless.audio.calls().size(), 4u);
    EXPECT_EQ(game.headless.audio.calls().at(0).name, "sfx_button");
    ASSERT_TRUE(game.tap_entity("button_back"));
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
}

TEST(PromotionScenes, listing_addresses_encode_the_package_as_a_query_value) {
    EXPECT_EQ(listing_address("store.example", "com.vantrel.app"),
              "https://store.example/store/apps/details?id=com.vantrel.app");
    // A space becomes %20 and not a plus sign, and é becomes two escapes because it is encoded
    // byte by byte as UTF-8. The dots in the case above stay as they are.
    EXPECT_EQ(listing_address("store.example", "a b&c=d/é"),
              "https://store.example/store/apps/details?id=a%20b%26c%3Dd%2F%C3%A9");
}

TEST(Credits, a_link_tap_opens_the_page_and_returns_to_the_menu_in_the_same_tap) {
    HeadlessGame game;
    open_menu(game, std::nullopt);
    ASSERT_TRUE(game.tap_entity("button_credits"));
    ASSERT_TRUE(game.tap_entity("button_credits_twitter"));
    EXPECT_EQ(game.headless.links.opened(),
              std::vector<std::string>{game.headless.settings.twitter_page});
    EXPECT_EQ(game.engine.scene(), "myroom_mainmenu");
}

TEST(AnyScene, escape_ends_the_game_and_back_restarts_at_the_title) {
    HeadlessGame game;
    open_menu(game, 4);
    game.press(Key::back);
    EXPECT_EQ(game.engine.scene(), "title");
    // The restart resets the chapter to 1 without reading the save, which still holds 4 until the
    // menu loads it.
    EXPECT_EQ(game.store().current_chapter, 1);
    game.tap(1, 1);
    game.press(Key::escape);
    EXPECT_TRUE(game.engine.ended());
}

}  // namespace
}  // namespace summer
