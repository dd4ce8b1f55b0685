// How a chapter looks: the dialogue box with its line, the speaker's portrait and name, and the
// chapter start card. The controller calls these every tick.
#pragma once

#include <string>

namespace summer {

class Engine;
class Renderer;
struct Cast;

// The box's text area, shared with the lint's check that a line fits.
struct DialogueBox {
    static constexpr double left = 1, top = 1, right = 799, bottom = 124;
    static constexpr double text_x = 16, text_y = 24;
    static constexpr double line_separation = 24;
    static constexpr double wrap_width = 775;
    static constexpr const char* font = "font_dialogue";
};

// The start card's font for the chapter's title.
inline constexpr const char* chapter_title_font = "font_chapter_title";

// The blue box with the line; nothing for an empty line.
void draw_dialogue(Renderer& renderer, const std::string& dialogue);
// How far a portrait has come in: 1 stands in its place; below 1 it is still fading in and
// sliding from its own edge of the screen.
struct PortraitMotion {
    double shown = 1;
    bool draw_name = true;
};

// The portrait and name of a speaker key; nothing for "story", "" or a key not in the cast.
void draw_character(Engine& engine, Renderer& renderer, const Cast& cast, const std::string& character,
                    PortraitMotion motion = {});
// The start card: number label and title, at an alpha while it fades in over its backdrop. It
// also rounds `store.player_look` to a whole look.
void draw_chapter_start(Engine& engine, Renderer& renderer, const std::string& chapter_number,
                        const std::string& chapter_title, double alpha = 1);

}  // namespace summer
