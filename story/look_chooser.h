// Chapter 1's look chooser `player_look_choose`, which steps through the looks on each tap, and
// its Confirm button `button_confirm_look`, which keeps the look on show and moves the story on.
#pragma once

#include <string>

#include "platform/entity.h"

namespace summer {

class PlayerLookChoose : public Entity {
public:
    PlayerLookChoose();
    void on_create() override;
    void on_tap(double x, double y) override;
    std::string spoken() const override;  // "Look 2 of 4": also said at every step
    int still_ticks() const override { return still_for_good; }  // steps only when tapped
};

class ButtonConfirmLook : public Entity {
public:
    ButtonConfirmLook();
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_draw(Renderer& renderer) override;
    std::string spoken() const override { return "Confirm this look"; }
    int still_ticks() const override { return still_for_good; }
};

}  // namespace summer
