// Skipping drives the story with taps the engine delivers at the next tick, the same path as a
// player's tap; it never taps while a response is still to come, so the story runs through
// exactly the beats a patient reader's taps would run.
#include "story/reading_comforts.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/trace.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/choice_button.h"
#include "story/history_screen.h"
#include "story/speakers.h"
#include "story/spoken_text.h"

namespace summer {

Reading::Reading() : Entity(reading_kind) { furniture = true; }

Reading* reading_of(Engine& engine) { return engine.find_as<Reading>(reading_kind); }

void Reading::on_game_start() {
    if (engine().save_dir().empty()) return;
    std::string fault;
    m_log.load(engine().save_dir(), &fault);
    if (!fault.empty()) std::cerr << "summerstory: " << fault << '\n';
}

void Reading::on_key(Key key) {
    if (!chapter_controller_in_scene(engine())) return;
    switch (key) {
        case Key::page_up:
            open_history();
            break;
        case Key::tab:
            // The store has switched skipping; one drives the story at a time.
            if (skipping()) store_of(engine()).set_auto_advance(false);
            break;
        case Key::ctrl:
            if (!skipping()) {
                set_skip(true, "held");
                m_skip_held = true;
            }
            break;
        case Key::ctrl_up:
            if (m_skip_held) set_skip(false, "released");
            break;
        case Key::a:
            // The store has switched auto-advance; one drives the story at a time.
            if (auto_reading()) set_skip(false, "auto");
            break;
        default:
            break;
    }
}

// The wheel turned back in time opens the history, where it scrolls on.
void Reading::on_scroll(double rows) {
    if (rows > 0) open_history();
}

void Reading::toggle_skip() {
    if (chapter_controller_in_scene(engine())) set_skip(!skipping(), "player");
}

bool Reading::auto_reading() const { return store_of(engine()).auto_advance; }

void Reading::toggle_auto() {
    Store& store = store_of(engine());
    if (!store.auto_advance) set_skip(false, "auto");
    store.set_auto_advance(!store.auto_advance);
}

void Reading::open_history() {
    Engine& engine = this->engine();
    if (!chapter_controller_in_scene(engine) || engine.modal()) return;
    set_skip(false, "history");
    store_of(engine).set_auto_advance(false);
    engine.trace().emit("history", {TraceField::word("action", "open")});
    engine.set_modal(engine.create<HistoryScreen>(0, 0));
}

bool Reading::skipping() const { return store_of(engine()).skipping; }

void Reading::set_skip(bool on, const char* reason) {
    Store& store = store_of(engine());
    if (store.skipping == on) return;
    store.skipping = on;
    m_skip_held = false;
    // One drives the story at a time: skipping stops auto-advance.
    if (on) store_of(engine()).set_auto_advance(false);
    std::vector<TraceField> fields{TraceField::word("action", on ? "on" : "off")};
    if (!on) fields.push_back(TraceField::word("at", reason));
    engine().trace().emit("skip", fields);
}

void Reading::on_tick() {
    if (!chapter_controller_in_scene(engine())) set_skip(false, "scene");
}

int Reading::still_ticks() const {
    return skipping() && !chapter_controller_in_scene(engine()) ? 0 : still_for_good;
}

void Reading::beat_shown(int chapter, int frame, const std::string& speaker, const std::string& shown) {
    // A choice beat run again by a tap beside its buttons shows the same question once more.
    const bool again = chapter == m_last_chapter && frame == m_last_frame && !m_log.history().empty() &&
                       m_log.history().back().text == shown;
    m_last_chapter = chapter;
    m_last_frame = frame;
    if (!shown.empty() && !again) {
        const Store& store = store_of(engine());
        const ChapterController* controller = chapter_controller_in_scene(engine());
        const Speaker* cast = controller && controller->script().cast ? controller->script().cast->find(speaker) : nullptr;
        std::string name = !cast ? std::string() : cast->player ? store.player_name : cast->name;
        speak_line(name, shown);
        m_log.add_line({speaker, std::move(name), shown, false});
    }
    save_log();
}

// A new line, and with a question the options that came with it: the player who cannot see the
// buttons hears what they may pick.
void Reading::speak_line(const std::string& name, const std::string& shown) {
    Engine& engine = this->engine();
    if (!engine.voicing()) return;
    std::vector<std::string> options;
    const Store& store = store_of(engine);
    for (const std::string* label : {&store.choice_a, &store.choice_b, &store.choice_c}) {
        if (engine.count(choice_button_kinds[options.size()]) == 0) break;
        options.push_back(*label);
    }
    const std::string line = spoken_line(name, shown);
    engine.speak(options.empty() ? line : spoken_choice(line, options));
}

void Reading::option_picked(const std::string& label) {
    m_log.add_line({"player", store_of(engine()).player_name, label, true});
    save_log();
}

void Reading::save_log() {
    if (engine().save_dir().empty() || !m_log.unsaved()) return;
    std::string error;
    if (!m_log.save(engine().save_dir(), &error) && !m_told_fault) {
        // Play goes on; what was read is kept for this run only.
        std::cerr << "summerstory: what was read could not be kept: " << error << '\n';
        m_told_fault = true;
    }
}

}  // namespace summer
