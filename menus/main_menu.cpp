// The main menu scene and what its buttons do.
#include "menus/main_menu.h"

#include <cmath>

#include "menus/menu_buttons.h"
#include "menus/preferences_scene.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "state/resume_file.h"
#include "state/save_file.h"
#include "state/store.h"
#include "story/chapter_scenes.h"
#include "story/head_entities.h"

namespace summer {

MenuTitle::MenuTitle() : PulsingTitle("menu_title", "spr_menu_title", 0.65, 0.75) {}

// Runs while the scene is being built, and leaves the store filled from the save for the entities
// created after it.
void MenuTitle::on_create() {
    // Menu music that is already playing goes on without a restart. Otherwise everything else is
    // silenced first, so that no other scene's sound runs under it.
    if (!engine().audio().is_playing("bgm_menu")) {
        engine().audio().stop_all();
        engine().audio().play_music("bgm_menu", true);
    }
    grow = 0;
    load_game(engine());
}

// The saved number is a double, so it is matched through same_number, and the name is built from
// the list's own integer. With {1, 2, 3} played, a saved 2 gives the scene of chapter 2, and a
// saved 5 gives none.
std::optional<std::string> continue_scene(double chapter, const std::vector<int>& played) {
    for (int n : played) {
        if (same_number(chapter, n)) return chapter_scene_name(n);
    }
    return std::nullopt;
}

namespace {

void new_game(Engine& engine) {
    engine.audio().play_sound("sfx_button");
    engine.ads().remove_banner();
    // The title has already loaded the save into this store, so it has to be reset before the
    // first chapter opens, or the new game would start with the old one's state.
    store_reset(store_of(engine));
    clear_resume_record(engine);  // a new game starts from its own beginning
    engine.change_scene("myroom_chapter_01");
}

void continue_game(Engine& engine, const std::vector<int>& played) {
    engine.audio().play_sound("sfx_button");
    // Loads again on the tap, so the chapter is chosen from the save and not from whatever the
    // store held while the menu was open.
    load_game(engine);
    engine.ads().remove_banner();
    Store& store = store_of(engine);
    // Without a matching chapter there is no scene change and the player stays on the menu.
    if (auto scene = continue_scene(store.current_chapter, played)) {
        // Where the player left off inside that chapter, if the record continues this save.
        if (auto record = usable_resume_record(engine)) {
            // Has to be in the store before the scene change, since the store is what carries the
            // record over to the chapter's scene.
            store.pending_resume = std::make_shared<const ResumeRecord>(std::move(*record));
        }
        engine.change_scene(*scene);
    }
}

}  // namespace

// The builder owns the list of played chapters, so it does not depend on the caller's vector when
// the menu opens later.
void register_main_menu(Engine& engine, std::vector<int> played) {
    engine.add_scene("myroom_mainmenu", [played = std::move(played)](Engine& e) {
        const Settings& settings = e.settings();
        e.set_background(Background::named(main_menu_background));
        // New Game and Continue both open on a chapter's start card.
        e.renderer().prepare_backgrounds({Background::named(chapter_card_background)});
        // The title loads the save when created, so it comes first: every entity after it reads
        // the loaded state.
        auto& title = e.create<MenuTitle>(400, 100);
        title.scale_x = title.scale_y = 0.7;

        e.create<FadingMenuButton>(400, 240, "button_newgame", "spr_button_newgame", new_game);
        // The action takes its own copy of the list, as the button's tap comes after this builder
        // has returned.
        e.create<FadingMenuButton>(400, 320, "button_continue", "spr_button_continue",
                                   [played](Engine& engine) { continue_game(engine, played); });
        e.create<FadingMenuButton>(400, 400, "button_credits", "spr_button_credits",
                                   open_scene_with_click("myroom_credits"));
        e.create<FadingMenuButton>(400, 480, "button_quit", "spr_button_quit",
                                   [](Engine& engine) { engine.end_game(); });
        e.create<SoundButton>(736, 48);
        // The player's preferences, from the first run on.
        e.create<MenuButton>(88, 48, "button_settings", "spr_button_settings",
                             open_scene_with_click(preferences_scene_name));

        // These buttons compare their threshold with the loaded chapter and remove themselves
        // below it. A save at chapter 14 shows none of the four, 15 brings the two page links, 18
        // the next button and 32 the last. The addresses are copied into the actions, so no
        // reference to the settings is kept.
        e.create<ThresholdMenuButton>(72, 556, "button_main_twitter", "spr_button_main_twitter", 15,
                                      open_page(settings.twitter_page));
        e.create<ThresholdMenuButton>(200, 556, "button_main_facebook", "spr_button_main_facebook",
                                      15, open_page(settings.facebook_page));
        e.create<ThresholdMenuButton>(676, 300, "button_menu_tidewell", "spr_button_menu_tidewell",
                                      18, open_scene_with_click("myroom_tidewell"));
        e.create<ThresholdMenuButton>(676, 380, "button_menu_ashgrove", "spr_button_menu_ashgrove",
                                      32, open_scene_with_click("myroom_ashgrove"));

        // A plain entity without an action: it only plays its animation.
        auto& logo = e.create<Entity>(708, 562, "vantrel_logo");
        logo.sprite = "spr_vantrel_logo";
        logo.anim_speed = 0.2;
        e.create<HeadPlayerMenu>(140, 330);
    });
}

}  // namespace summer
