// Positions, colours and fonts of the dialogue box, the speakers and the start card.
#include "story/dialogue.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/legible_text.h"
#include "story/speakers.h"

namespace summer {

namespace {
constexpr Corners white_silver{colors::white, colors::silver, colors::white, colors::silver};
constexpr Color dialogue_underlay{14, 11, 26};
constexpr double dialogue_underlay_alpha = 0.55;
}  // namespace

void draw_dialogue(Renderer& renderer, const std::string& dialogue) {
    if (dialogue.empty()) return;
    // A deep shade under the translucent blue, so that the line reads over the brightest sky.
    renderer.fill_round_rect(DialogueBox::left, DialogueBox::top, DialogueBox::right, DialogueBox::bottom,
                             dialogue_underlay, dialogue_underlay_alpha);
    renderer.fill_round_rect(DialogueBox::left, DialogueBox::top, DialogueBox::right,
                             DialogueBox::bottom, colors::blue, 0.65);
    renderer.outline_round_rect(DialogueBox::left, DialogueBox::top, DialogueBox::right,
                                DialogueBox::bottom, colors::silver, 1);
    renderer.set_font(DialogueBox::font);
    renderer.draw_text_wrapped(DialogueBox::text_x, DialogueBox::text_y, dialogue,
                               DialogueBox::line_separation, DialogueBox::wrap_width, white_silver,
                               1);
}

void draw_character(Engine& engine, Renderer& renderer, const Cast& cast, const std::string& character,
                    PortraitMotion motion) {
    const Speaker* speaker = cast.find(character);
    if (!speaker) return;
    Store& store = store_of(engine);
    const std::string& sprite = speaker->sprite;
    int frame = 0;
    if (speaker->player) {
        // A look outside the portrait's frames only comes from an edited save: show the nearest.
        const int frames = engine.assets().frame_count(sprite);
        const double look = std::isfinite(store.player_look) ? std::floor(store.player_look) : 0;
        frame = frames > 0 ? static_cast<int>(std::clamp(look, 0.0, frames - 1.0)) : 0;
    }
    // Each portrait comes in from its own side of the screen, towards the middle.
    constexpr double slide = 36;
    const double outwards = speaker->x < Engine::screen_width / 2 ? -1 : 1;
    renderer.draw_sprite(sprite, frame, speaker->x + outwards * slide * (1 - motion.shown), speaker->y, 1, 1,
                         motion.shown);
    const std::string& name = speaker->player ? store.player_name : speaker->name;
    if (name.empty() || !motion.draw_name) return;
    // Half the screen at most: a name the prompt could not take, from an edited save, is cut.
    constexpr double most_name_width = 380;
    draw_name_on_plate(renderer, engine.measure(), 16, 2, name,
                       Corners{speaker->color, colors::silver, speaker->color, colors::silver}, most_name_width);
}

void draw_chapter_start(Engine& engine, Renderer& renderer, const std::string& chapter_number,
                        const std::string& chapter_title, double alpha) {
    renderer.set_font("font_chapter");
    renderer.draw_text(300, 130, chapter_number, white_silver, alpha);
    renderer.set_font(chapter_title_font);
    renderer.draw_text(270, 230, chapter_title, white_silver, alpha);
    Store& store = store_of(engine);
    store.player_look = std::round(store.player_look);
}

}  // namespace summer
