// The pick: choice code, the option's effect and popup from the chapter file, the response timer, the next frame, and
// every choice button gone. Destruction takes effect at once, so a stacked copy under the tapped
// button no longer receives the same tap: exactly one pick runs per tap.
#include "story/choice_button.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/chapter_script.h"
#include "story/motion.h"
#include "story/notification.h"
#include "story/reading_comforts.h"
#include "story/spoken_text.h"

namespace summer {

namespace {
constexpr double positions_y[3] = {200, 280, 360};
// The buttons ease in one after the other, sliding a little from the right; they answer taps at
// their place from the first tick.
constexpr int ease_ticks = 14;
constexpr std::int64_t stagger_ticks = 4;
constexpr double slide = 40;
}  // namespace

ChoiceButton::ChoiceButton(int option, std::shared_ptr<const ChapterScript> script)
    : Entity(choice_button_kinds[option]), m_option(option), m_script(std::move(script)) {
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

const OptionEffect* ChoiceButton::effect_now() const {
    const Store& store = store_of(engine());
    if (!m_script || !same_number(store.current_chapter, m_script->number)) return nullptr;
    if (!std::isfinite(store.current_frame) || std::fabs(store.current_frame) > 1e6) return nullptr;
    const Beat* beat = m_script->tap_beat(static_cast<int>(std::lround(store.current_frame)));
    if (!beat || beat->kind != BeatKind::choice || !same_number(beat->frame, store.current_frame)) return nullptr;
    if (static_cast<std::size_t>(m_option) >= beat->effects.size()) return nullptr;
    return &beat->effects[static_cast<std::size_t>(m_option)];
}

void ChoiceButton::on_tap(double, double) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    // The code is this button's option even where the chapter has no choice at the store's frame
    // (a developer key changed the chapter number mid-chapter): the chapter's own beats know every
    // code its buttons offer, so the story can always go on.
    store.temp_choice = m_option;
    if (const OptionEffect* effect = effect_now()) {
        if (!effect->field.empty()) {
            if (double* field = store.number_field(effect->field)) *field += effect->change;
        }
        if (!effect->popup.empty()) notify(engine, effect->popup);
    }
    engine.trace().emit("pick", {TraceField::number("chapter", store.current_chapter),
                                 TraceField::number("frame", store.current_frame),
                                 TraceField::word("option", std::string(1, static_cast<char>('a' + m_option)))});
    // The controller of this scene, also when a developer key has changed the chapter number.
    if (ChapterController* chapter = chapter_controller_in_scene(engine)) {
        chapter->set_response_timer(response_delay_ticks);
    }
    if (Reading* reading = reading_of(engine)) reading->option_picked(label());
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

std::int64_t ChoiceButton::ease_start() const { return m_created_tick + stagger_ticks * m_option; }

void ChoiceButton::on_draw(Renderer& renderer) {
    const double shown = eased_progress(engine(), ease_start(), ease_ticks);
    const double drawn_x = x + slide * (1 - shown);
    renderer.draw_sprite(sprite, static_cast<int>(std::floor(frame)), drawn_x, y, scale_x, scale_y, alpha * shown);
    draw_button_caption(renderer, drawn_x, y, label(), shown);
}

const std::string& ChoiceButton::label() const {
    const Store& store = store_of(engine());
    return m_option == 0 ? store.choice_a : m_option == 1 ? store.choice_b : store.choice_c;
}

std::string ChoiceButton::spoken() const { return spoken_option(m_option, label()); }

int ChoiceButton::still_ticks() const { return still_moving(engine(), ease_start(), ease_ticks) ? 0 : still_for_good; }

}  // namespace summer
