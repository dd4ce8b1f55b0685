// The title scene, the game's first: the pulsing title over the menu music; any tap opens the
// main menu, and Back on this first screen leaves the game.
#pragma once

#include "menus/pulse.h"

namespace summer {

class Engine;

inline constexpr const char* title_scene_name = "title";
// What the title's first frame shows: the game's first picture.
inline constexpr const char* title_background = "bg_title";
inline constexpr const char* title_sprite = "spr_title";

class Title : public PulsingTitle {
public:
    Title();
    void on_create() override;
    void on_any_tap(double x, double y) override;
    void on_key(Key key) override;
};

void register_title_scene(Engine& engine);

}  // namespace summer
