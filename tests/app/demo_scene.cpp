// The test scene's entities.
#include "tests/app/demo_scene.h"

#include <memory>

#include "platform/engine.h"
#include "platform/renderer.h"
#include "state/store.h"

namespace summer {

namespace {

class DemoText : public Entity {
public:
    // The name handed to the base here is separate from the position, which create supplies; the
    // drawing below uses fixed coordinates and ignores x and y.
    DemoText() : Entity("demo_text") {}
    void on_draw(Renderer& r) override {
        // The fill goes down before the outline and the text, since a later fill would tint both.
        r.fill_round_rect(1, 1, 799, 124, colors::blue, 0.65);
        r.outline_round_rect(1, 1, 799, 124, colors::silver, 1);
        r.set_font("font_dialogue");
        r.draw_text_wrapped(16, 24,
                            "The lake is still warm at night.#Sophia waves from the jetty, and the "
                            "whole summer seems to wait for an answer while the fireflies drift "
                            "over the reeds and somebody laughs by the fire.",
                            24, 775, {colors::white, colors::silver, colors::white, colors::silver}, 1);
        // Set once and not again: the block below comes out in the dialogue font as well.
        r.draw_text(40, 200, "GRADIENT#GRADIENT", {colors::red, colors::green, colors::blue, colors::yellow}, 1);
        // Looked up on each draw rather than kept, so a name entered through the prompt shows at
        // the next draw. Without a store the name line is left out.
        const Store* store = engine().find_as<Store>("store");
        if (store) r.draw_text(40, 520, "Name: " + store->player_name, Corners::all(colors::black), 1);
    }
};

class DemoCard : public Entity {
public:
    DemoCard() : Entity("demo_card") {
        sprite = "spr_demo_card";
        frame = 1;
        scale_x = 1.5;
        scale_y = 1.5;
    }
};

class DemoButton : public Entity {
public:
    enum class Action { name, advert, music, effect };
    // Keeps the caption pointer without copying the text, so the caption must outlive the button;
    // the string literals passed in assemble_demo do.
    DemoButton(const char* kind, const char* caption, Action action)
        : Entity(kind), m_caption(caption), m_action(action) {
        sprite = "spr_demo_button";
    }
    // The base draws the sprite first so that the caption lands on top. The caption is offset from
    // the button's own position: a button at (40, 300) has its text at (56, 312).
    void on_draw(Renderer& r) override {
        Entity::on_draw(r);
        r.draw_text(x + 16, y + 12, m_caption, Corners::all(colors::white), 1);
    }
    // The tap position is ignored; the action fixed at construction decides what happens.
    void on_tap(double, double) override {
        switch (m_action) {
            case Action::name: {
                Store* store = engine().find_as<Store>("store");
                if (store) store->player_name = engine().prompt().ask("Enter your name.", store->player_name);
                break;
            }
            case Action::advert:
                engine().ads().preload_interstitial();
                engine().ads().show_interstitial();
                break;
            case Action::music:
                // Stopping comes first, or it would silence the track just started. It also keeps
                // repeated taps from layering the music.
                engine().audio().stop_all();
                engine().audio().play_music("bgm_demo", true);
                break;
            case Action::effect:
                engine().audio().play_sound("sfx_demo");
                break;
        }
    }

private:
    const char* m_caption;
    Action m_action;
};

}  // namespace

void assemble_demo(Engine& engine) {
    // DemoText and the name button both look this store up, so they share one player name.
    engine.add_persistent([] { return std::make_unique<Store>(); });
    engine.add_scene(demo_scene_name, [](Engine& e) {
        e.set_background(Background::numbered(0));
        e.create<DemoText>(0, 0);
        e.create<DemoCard>(600, 360);
        e.create<DemoButton>(40, 300, "button_name", "Name", DemoButton::Action::name);
        e.create<DemoButton>(200, 300, "button_advert", "Advert", DemoButton::Action::advert);
        e.create<DemoButton>(40, 380, "button_music", "Music", DemoButton::Action::music);
        e.create<DemoButton>(200, 380, "button_effect", "Effect", DemoButton::Action::effect);
    });
    // Must be the same name the scene was added under, hence the shared constant.
    engine.set_first_scene(demo_scene_name);
}

}  // namespace summer
