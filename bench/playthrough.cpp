// The benchmark player.
#include "bench/playthrough.h"

#include "platform/engine.h"
#include "state/store.h"

namespace summer {

namespace {

constexpr const char* stay_tuned_scene = "myroom_staytuned";
// A point no sprite of a chapter covers: the tap reaches only the any-tap handlers.
constexpr double blank_x = 400;
constexpr double blank_y = 590;
// Timers and fades in the game last a few seconds at most; far longer means the road is blocked.
constexpr int most_idle_ticks = 60 * 30;

}  // namespace

bool Playthrough::at_stay_tuned() const { return m_engine.scene() == stay_tuned_scene; }

// Folds the ticks counted by wait() into one line, so three waits become "wait 3" and none write
// nothing. It must run before a tap is written, or the replay would tap too early.
void Playthrough::record_wait() {
    if (m_waits > 0) m_replay += "wait " + std::to_string(m_waits) + "\n";
    m_waits = 0;
}

void Playthrough::tap(double x, double y) {
    record_wait();
    m_replay += "tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) + "\n";
    tick_with_tap(x, y);
}

// Writes no replay line itself, so callers add theirs first. With a pace of 30 a tap costs up to
// 31 ticks; the loop stops early if the game ends.
void Playthrough::tick_with_tap(double x, double y) {
    const InputEvent event = InputEvent::tap(x, y);
    m_engine.tick({&event, 1});
    if (m_observer) m_observer(true);
    ++m_stats.ticks;
    ++m_stats.taps;
    for (int i = 0; i < m_pace && !m_engine.ended(); ++i) wait();
}

void Playthrough::wait() {
    m_engine.tick();
    if (m_observer) m_observer(false);
    ++m_stats.ticks;
    ++m_waits;
}

// False means no tick ran and nothing was recorded, so step() can try something else. Otherwise
// the tap lands on the middle of the entity's box.
bool Playthrough::tap_entity(const std::string& kind) {
    Entity* entity = m_engine.topmost(kind);
    if (!entity) return false;
    auto box = m_engine.bounds(*entity);
    if (!box) return false;
    record_wait();
    m_replay += "tap " + kind + "\n";
    tick_with_tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
    return true;
}

bool Playthrough::step() {
    if (at_stay_tuned() || !m_error.empty()) return false;
    if (m_engine.ended()) {
        m_error = "the game ended in scene " + m_engine.scene();
        return false;
    }
    const std::string scene = m_engine.scene();
    if (scene == "title") {
        tap(blank_x, 300);
        return true;
    }
    if (scene == "myroom_mainmenu") {
        // The menu buttons fade in: wait until New Game can be tapped.
        if (!tap_entity("button_newgame")) wait();
        return true;
    }
    if (!scene.starts_with("myroom_chapter_")) {
        m_error = "the road left the chapters for scene " + scene;
        return false;
    }
    const Store& store = store_of(m_engine);
    // Frame and chapter are copied before the tap, to be compared after it.
    const double frame = store.current_frame;
    const double chapter = store.current_chapter;
    tap(blank_x, blank_y);
    const bool moved = store.current_frame != frame || store.current_chapter != chapter ||
                       m_engine.scene() != scene;
    if (moved) {
        m_idle_ticks = 0;
        return true;
    }
    // Reached only when the blank tap changed nothing, so one step can tap twice.
    if (tap_entity("button_confirm_look")) return true;
    const char* buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
    int shown = 0;
    while (shown < 3 && m_engine.topmost(buttons[shown])) ++shown;
    if (shown > 0) {
        // The count runs over the whole game: with three buttons up and four choices made, 4 % 3 =
        // 1 picks option B.
        tap_entity(buttons[m_stats.choices % shown]);
        ++m_stats.choices;
        return true;
    }
    // Counts the steps with nothing to tap since the story last moved; with a limit of 1800, the
    // 1801st gives up.
    if (++m_idle_ticks > most_idle_ticks) {
        m_error = "stuck in " + scene + " at story frame " + std::to_string(frame);
        return false;
    }
    return true;
}

bool Playthrough::run_until(const std::function<bool()>& done) {
    while (step()) {
        if (done()) return true;
    }
    // step() also returns false on arrival, so the condition itself decides between success and a
    // dead end.
    return done();
}

bool Playthrough::run_to_stay_tuned() {
    return run_until([this] { return at_stay_tuned(); });
}

}  // namespace summer
