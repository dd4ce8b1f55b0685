// The pick: choice code, the option's effect and popup, the response timer, the next frame, and
// every choice button gone. Destruction takes effect at once, so a stacked copy under the tapped
// button no longer receives the same tap: exactly one pick runs per tap.
#include "story/choice_button.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/chapter_script.h"
#include "story/effects_table.h"
#include "story/motion.h"
#include "story/notification.h"

namespace summer {

namespace {
constexpr const char* kinds[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
constexpr double positions_y[3] = {200, 280, 360};
}  // namespace

ChoiceButton::ChoiceButton(int option) : Entity(kinds[option]), m_option(option) {
    sprite = "spr_button_choice";
    add_to_group(default_choice_group);
    focusable = true;
    constexpr Key digits[3] = {Key::one, Key::two, Key::three};
    hotkey = digits[option];
}

void ChoiceButton::on_create() {
    x = 370;
    y = positions_y[m_option];
    m_created_tick = engine().tick_count();
}

void ChoiceButton::on_tap(double, double) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    // The code is this button's option even where the effects table has no cell (a developer key
    // changed the chapter number mid-chapter): the chapter's own beats know every code its buttons
    // offer, so the story can always go on.
    store.temp_choice = m_option;
    if (auto effect = find_effect(store.current_chapter, store.current_frame, m_option)) {
        if (!effect->field.empty()) {
            if (double* field = store.number_field(effect->field)) *field += effect->change;
        }
        if (!effect->notification.empty()) notify(engine, std::string(effect->notification));
    }
    engine.trace().emit("pick", {TraceField::number("chapter", store.current_chapter),
                                 TraceField::number("frame", store.current_frame),
                                 TraceField::word("option", std::string(1, static_cast<char>('a' + m_option)))});
    // The controller of this scene, also when a developer key has changed the chapter number.
    if (ChapterController* chapter = chapter_controller_in_scene(engine)) {
        chapter->set_response_timer(response_delay_ticks);
    }
    store.current_frame += 1;
    engine.destroy_group(default_choice_group);
}

void draw_button_caption(Renderer& renderer, double x, double y, const std::string& text, double alpha) {
    // A black ring under the shadow keeps the silver half of the caption readable on the teal body.
    renderer.draw_text_outline(x + 2, y - 12, text, Corners::all(colors::silver), alpha);
    renderer.draw_text_wrapped(x + 3, y - 13, text, 24, 784, Corners::all(colors::black), alpha);
    renderer.draw_text_wrapped(x + 2, y - 12, text, 24, 784,
                               Corners{colors::white, colors::silver, colors::white, colors::silver}, alpha);
}

void ChoiceButton::on_draw(Renderer& renderer) {
    // The buttons ease in one after the other, sliding a little from the right; they answer taps
    // at their place from the first tick.
    constexpr int ease_ticks = 14;
    constexpr int stagger_ticks = 4;
    constexpr double slide = 40;
    const double shown = eased_progress(engine(), m_created_tick + stagger_ticks * m_option, ease_ticks);
    const double drawn_x = x + slide * (1 - shown);
    renderer.draw_sprite(sprite, static_cast<int>(std::floor(frame)), drawn_x, y, scale_x, scale_y, alpha * shown);
    const Store& store = store_of(engine());
    const std::string& label = m_option == 0 ? store.choice_a : m_option == 1 ? store.choice_b : store.choice_c;
    draw_button_caption(renderer, drawn_x, y, label, shown);
}

}  // namespace summer
