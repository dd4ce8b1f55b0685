// Stepping the look and confirming it.
#include "story/look_chooser.h"

#include "platform/engine.h"
#include "state/store.h"
#include "story/choice_button.h"

namespace summer {

PlayerLookChoose::PlayerLookChoose() : Entity("player_look_choose") {
    sprite = "spr_player_look_choose";
    focusable = true;
}

void PlayerLookChoose::on_create() {
    x = 200;
    y = 270;
    anim_speed = 0;
    frame = 0;
}

void PlayerLookChoose::on_tap(double, double) {
    const int looks = engine().assets().frame_count(sprite);
    // Wraps round after the last look: with four looks the frames go 0, 1, 2, 3, 0. A sprite
    // without frames stays at 0.
    frame = frame < looks - 1 ? frame + 1 : 0;
    store_of(engine()).player_look = frame;
    // Comes after the frame has changed, since spoken() reads it to name the new look.
    engine().speak(spoken());
}

std::string PlayerLookChoose::spoken() const {
    return "Look " + std::to_string(static_cast<int>(frame) + 1) + " of " +
           std::to_string(engine().assets().frame_count(sprite));
}

ButtonConfirmLook::ButtonConfirmLook() : Entity("button_confirm_look") {
    sprite = "spr_button_confirm";
    // Being in this group means the button is removed by the destroy_group call in its own on_tap.
    add_to_group(default_choice_group);
    focusable = true;
}

void ButtonConfirmLook::on_create() {
    x = 390;
    y = 200;
}

void ButtonConfirmLook::on_tap(double, double) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    store.current_frame += 1;
    Entity* chooser = engine.find("player_look_choose");
    // Read before the chooser is destroyed. This also stores look 0 when the player confirms
    // without ever tapping the chooser; with no chooser in the scene, 0 is taken as well.
    store.player_look = chooser ? chooser->frame : 0;
    if (chooser) engine.destroy(*chooser);
    // This button goes with the group, so the trace below uses the local engine and store and no
    // members.
    engine.destroy_group(default_choice_group);
    engine.trace().emit("look", {TraceField::number("look", store.player_look)});
}

void ButtonConfirmLook::on_draw(Renderer& renderer) {
    Entity::on_draw(renderer);
    draw_button_caption(renderer, x, y, "Confirm");
}

}  // namespace summer
