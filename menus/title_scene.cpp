// The title scene.
#include "menus/title_scene.h"

#include "menus/main_menu.h"
#include "platform/engine.h"
#include "state/resume_file.h"

namespace summer {

Title::Title() : PulsingTitle("title", title_sprite, 0.9, 1.1) {}

void Title::on_create() {
    engine().audio().stop_all();
    engine().audio().play_music("bgm_menu", true);
    // A tap anywhere goes to the main menu.
    engine().renderer().prepare_backgrounds({Background::named(main_menu_background)});
    grow = 0;
}

void Title::on_any_tap(double, double) { engine().change_scene("myroom_mainmenu"); }

// The store's Back handler asks for a restart on the same press; ending the game wins, so Back on
// the first screen leaves the app as a phone player expects.
void Title::on_key(Key key) {
    if (key == Key::back) {
        clear_resume_record(engine());
        engine().end_game();
    }
}

void register_title_scene(Engine& engine) {
    engine.add_scene(title_scene_name, [](Engine& e) {
        e.set_background(Background::named(title_background));
        e.create<Title>(400, 280);
    });
}

}  // namespace summer
