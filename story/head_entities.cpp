// The head entities and the name label.
#include "story/head_entities.h"

#include <algorithm>

#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/legible_text.h"

namespace summer {

namespace {
// The main menu's name plate ends 158 px right of the label's start, short of the buttons.
constexpr double name_label_width = 150;
}  // namespace

void draw_name_label(Engine& engine, Renderer& renderer, const Entity& head) {
    const SpriteInfo* info = engine.assets().sprite(head.sprite);
    const double height = info ? info->height : 0;
    const Corners colors{colors::magenta, colors::silver, colors::magenta, colors::silver};
    draw_name_on_plate(renderer, engine.measure(), head.x - 28, head.y + height / 2, store_of(engine).player_name,
                       colors, name_label_width);
}

HeadPlayer::HeadPlayer() : Entity("head_player") { sprite = "spr_head_player"; }

void HeadPlayer::on_create() {
    anim_speed = 0;
    frame = 0;
}

void HeadPlayer::on_draw(Renderer& renderer) {
    Entity::on_draw(renderer);
    if (engine().scene() == name_label_scene) draw_name_label(engine(), renderer, *this);
}

HeadPlayerMenu::HeadPlayerMenu() : Entity("head_player_menu") { sprite = "spr_head_player_menu"; }

void HeadPlayerMenu::on_create() {
    anim_speed = 0;
    frame = store_of(engine()).player_look;
    // A look outside the sprite's frames can only come from an edited save file: show the
    // nearest look there is rather than a frame that does not exist.
    const int frames = engine().assets().frame_count(sprite);
    if (frames > 0) frame = std::clamp(frame, 0.0, static_cast<double>(frames - 1));
}

void HeadPlayerMenu::on_draw(Renderer& renderer) {
    Entity::on_draw(renderer);
    if (engine().scene() == name_label_scene) draw_name_label(engine(), renderer, *this);
}

HeadPj::HeadPj() : Entity("head_pj") { sprite = "spr_head_pj"; }

void HeadPj::on_create() {
    anim_speed = 0.1;
    frame = 0;
}

}  // namespace summer
