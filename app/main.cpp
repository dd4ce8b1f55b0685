// summerstory: the game on the SDL2 backend.
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/session.h"
#include "menus/title_scene.h"
#include "platform/sdl/sdl_system.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    summer::GameHooks hooks;
    hooks.load_data = summer::load_game_data;
    hooks.assemble = summer::assemble_game;
    hooks.lint = summer::lint_content_folder;
    hooks.required_fonts = {"font_dialogue", "font_chapter", "font_chapter_title"};
    hooks.first_backgrounds = {summer::Background::named(summer::title_background)};
    hooks.first_sprites = {summer::title_sprite};
#ifdef __ANDROID__
    // On a phone the app's process outlives the game's main and may run it again.
    return summer::run_session(arguments, hooks, std::cout, std::cerr);
#else
    hooks.process_ends_with_session = true;
    const int code = summer::run_session(arguments, hooks, std::cout, std::cerr);
    std::cout.flush();
    summer::end_process(code);
#endif
}
