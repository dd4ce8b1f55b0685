// The buttons of the menu scenes: each shows its sprite and does one thing when tapped.
#pragma once

#include <functional>
#include <string>

#include "platform/entity.h"

namespace summer {

// A button that runs an action when tapped. It answers taps from the tick it is created, even
// while it is still fading in.
class MenuButton : public Entity {
public:
    using Action = std::function<void(Engine&)>;
    MenuButton(std::string kind, std::string sprite_name, Action action);
    void on_tap(double x, double y) override;
    // The caption its sprite shows, or what its picture means.
    std::string spoken() const override;
    int still_ticks() const override { return still_for_good; }  // acts only when tapped

private:
    Action m_action;
};

// A menu button that fades in from transparent by 0.02 a tick.
class FadingMenuButton : public MenuButton {
public:
    FadingMenuButton(std::string kind, std::string sprite_name, Action action);
    void on_tick() override;
    int still_ticks() const override;
};

// A button that shows only once the chapter in the store has reached a threshold; it tests once,
// when created.
class ThresholdMenuButton : public MenuButton {
public:
    ThresholdMenuButton(std::string kind, std::string sprite_name, double threshold, Action action);
    void on_create() override;

private:
    double m_threshold;
};

// The sound toggle: frame 1 while the sound is on, frame 0 while it is off.
class SoundButton : public Entity {
public:
    SoundButton();
    void on_tick() override;
    int still_ticks() const override;
    void on_tap(double x, double y) override;
    std::string spoken() const override;
};

// Actions shared by several buttons.
MenuButton::Action open_scene_with_click(std::string scene);
MenuButton::Action open_page(std::string address);
MenuButton::Action open_page_with_click(std::string address);

// The app store listing of a package: https://HOST/store/apps/details?id=PACKAGE, encoded.
std::string listing_address(const std::string& host, const std::string& package);

}  // namespace summer
