// Registration of the title, main menu, credits, stay-tuned and promotion scenes.
#include "menus/menu_scenes.h"

#include <utility>

#include "menus/main_menu.h"
#include "menus/preferences_scene.h"
#include "menus/side_scenes.h"
#include "menus/title_scene.h"
#include "platform/engine.h"

namespace summer {

void register_menu_scenes(Engine& engine, std::vector<int> played) {
    register_title_scene(engine);
    register_main_menu(engine, std::move(played));
    register_credits_scene(engine);
    register_staytuned_scene(engine);
    register_promotion_scenes(engine);
    register_preferences_scene(engine);
    engine.set_first_scene(title_scene_name);
}

}  // namespace summer
