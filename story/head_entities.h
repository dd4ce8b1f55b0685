// The player's head outside the dialogue box: `head_player` (always the first look),
// `head_player_menu` (the chosen look) and `head_pj` (animated), and the name label that the first
// two draw on the main menu.
#pragma once

#include "platform/entity.h"

namespace summer {

// The scene in which the heads draw the player's name under themselves.
inline constexpr const char* name_label_scene = "myroom_mainmenu";

// Draws `store.player_name` beside a head standing at (x, y), magenta and silver, unwrapped, in
// whatever font was set last.
void draw_name_label(Engine& engine, Renderer& renderer, const Entity& head);

// The player's head at its first frame, whatever look was chosen.
class HeadPlayer : public Entity {
public:
    HeadPlayer();
    void on_create() override;
    void on_draw(Renderer& renderer) override;
    int still_ticks() const override { return still_for_good; }
};

// The player's head in the chosen look, read once when the entity is created.
class HeadPlayerMenu : public Entity {
public:
    HeadPlayerMenu();
    void on_create() override;
    void on_draw(Renderer& renderer) override;
    int still_ticks() const override { return still_for_good; }
};

// A head that runs through its frames at 0.1 frames per tick; it draws no name.
class HeadPj : public Entity {
public:
    HeadPj();
    void on_create() override;
    int still_ticks() const override { return still_for_good; }  // its frames turn by the engine's count
};

}  // namespace summer
