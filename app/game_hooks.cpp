// The real game's hooks.
#include "app/game_hooks.h"

#include "app/game.h"
#include "menus/title_scene.h"

namespace summer {

GameHooks game_hooks() {
    GameHooks hooks;
    hooks.load_data = load_game_data;
    hooks.assemble = assemble_game;
    hooks.lint = lint_content_folder;
    hooks.required_fonts = {"font_dialogue", "font_chapter", "font_chapter_title"};
    hooks.first_backgrounds = {Background::named(title_background)};
    hooks.first_sprites = {title_sprite};
    return hooks;
}

}  // namespace summer
