// The real game's hooks.
#include "app/game_hooks.h"

#include "app/game.h"
#include "app/story_report.h"
#include "menus/main_menu.h"
#include "menus/title_scene.h"
#include "story/chapter_controller.h"

namespace summer {

// Fills the table through which a session reaches the game: functions to load, assemble, check and
// report, and the names of the fonts and pictures it needs.
GameHooks game_hooks() {
    GameHooks hooks;
    hooks.load_data = load_game_data;
    hooks.assemble = assemble_game;
    hooks.lint = lint_content_folder;
    hooks.coverage = coverage_content_folder;
    // Looks the controller up at each call, since scenes change, and gives the speaker and line as
    // strings of their own; without a controller, nothing.
    hooks.story_view = [](Engine& engine) -> std::optional<StoryOnShow> {
        const ChapterController* chapter = chapter_controller_in_scene(engine);
        if (!chapter) return std::nullopt;
        return StoryOnShow{chapter->character, chapter->dialogue};
    };
    hooks.story_report = report_on_story;
    hooks.required_fonts = {"font_dialogue", "font_chapter", "font_chapter_title"};
    hooks.first_backgrounds = {Background::named(title_background)};
    hooks.first_sprites = {title_sprite};
    hooks.backgrounds_ahead = {Background::named(main_menu_background)};
    return hooks;
}

}  // namespace summer
