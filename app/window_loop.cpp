// Stepping the window: the ticks keep their fixed rate whatever is drawn; a tick whose picture
// is the last one's presents nothing, and the loop sleeps until the next tick that may change
// something or an event. Ticks slept across all run when the loop wakes.
#include "app/window_loop.h"

#include <algorithm>

#include "app/replay_runner.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_prompt.h"
#include "platform/sdl/sdl_system.h"
#include "platform/trace.h"

namespace summer {

namespace {
// However still the screen, the loop wakes at least this often, so that a hint or a clock gone
// wrong never holds the game for long.
constexpr int most_still_ticks = 2 * Engine::ticks_per_second;
// A step that took less than this leaves time before the next tick for the pictures the coming
// frames draw; a picture costs a few milliseconds.
constexpr double spare_time_under_seconds = 0.006;
// While such a picture is still being made, the loop looks again this often.
constexpr int spare_time_recheck_ticks = 6;
}  // namespace

void trace_inputs(Trace& trace, const Engine& engine, const std::vector<InputEvent>& inputs) {
    if (!trace.enabled()) return;
    trace.set_tick(engine.tick_count() + 1);
    for (const InputEvent& input : inputs) {
        if (input.kind == InputEvent::Kind::tap) {
            trace.emit("tap", {TraceField::number("x", input.x), TraceField::number("y", input.y)});
        }
    }
}

WindowLoop::WindowLoop(Parts parts) : m_parts(parts) {
    // Started a tick and a half in arrears, so that the first frame is drawn and shown at once
    // instead of a whole tick after the window opened.
    m_clock.reset(seconds_now() - 1.5 * FrameClock::tick_seconds);
}

bool WindowLoop::over() const {
    return m_replay_over || m_parts.engine.ended() || m_parts.pump.quit() || m_parts.prompt.quit_requested();
}

void WindowLoop::set_observer(std::function<void(const StepReport&)> observer) {
    m_observer = std::move(observer);
    m_parts.prompt.set_frame_observer([this](SdlPrompt::Moment moment) {
        const double now = seconds_now();
        if (moment == SdlPrompt::Moment::shown) {
            StepReport shown;
            shown.work_seconds = now - m_work_started;
            shown.last_tick = m_parts.engine.tick_count();
            shown.presented = true;
            if (m_observer) m_observer(shown);
        }
        m_work_started = now;
    });
}

void WindowLoop::report_work(StepReport& report) {
    if (!m_observer || (report.ticks == 0 && !report.presented)) return;
    report.work_seconds = seconds_now() - m_work_started;
    report.last_tick = m_parts.engine.tick_count();
    m_observer(report);
}

bool WindowLoop::step() {
    if (over()) return false;
    const double started = seconds_now();
    m_work_started = started;
    StepReport report;
    // A wait that slept has taken the events already: a second look at the window system at
    // once would find nothing and cost as much as the still tick itself.
    if (!m_events_taken) m_parts.pump.poll(m_inputs);
    m_events_taken = false;
    if (m_parts.pump.in_background()) return !over();
    Engine& engine = m_parts.engine;
    const int due = m_clock.ticks_due(started);
    // An event may be news the game reads on its tick (a chapter file changed on disk): the tick
    // after a wake by one runs at its time, whatever was foreseen.
    if (m_woken_by_event) m_clock.hold_still(0, started);
    m_woken_by_event = false;
    for (int i = 0; i < due && !engine.ended() && !m_parts.prompt.quit_requested(); ++i) {
        // What the player did while the loop slept came now: the ticks slept across run first.
        std::vector<InputEvent>& inputs = i + 1 == due ? m_inputs : m_no_inputs;
        if (m_parts.runner && m_parts.runner->next(inputs) != ReplayRunner::Status::tick) {
            // A finished replay ends the session, as in the offscreen mode; the ticks this step
            // ran before it still count as the step's work.
            m_replay_over = true;
            break;
        }
        trace_inputs(m_parts.trace, engine, inputs);
        engine.tick(inputs);
        inputs.clear();
        ++report.ticks;
    }
    if (m_replay_over) {
        report_work(report);
        return false;
    }
    // Both are taken, so that neither is left over for a later step.
    const bool new_picture = m_parts.frames.take_new_picture();
    const bool window_needs_it = m_parts.pump.take_needs_present();
    if (new_picture || window_needs_it) {
        m_parts.window.present();
        report.presented = true;
    }
    // A replay that only has its quit left ends on the frame just shown, as the player's quit
    // would, instead of waiting a tick to read it.
    const bool replay_ends = due > 0 && m_parts.runner && m_parts.runner->only_quit_left();
    // The frame is out: time left before the next tick makes ready what the coming frames draw
    // (the next background), so that the beat that shows it does not wait for it. A long step
    // leaves it to the next one; a session that ends now has no coming frames.
    if (!replay_ends) {
        m_spare_time_wanted =
            seconds_now() - started < spare_time_under_seconds ? m_parts.frames.use_spare_time() : true;
    }
    if (report.ticks > 0) m_clock.hold_still(still_ticks_ahead(), seconds_now());
    report_work(report);
    if (replay_ends) return false;
    return !over();
}

int WindowLoop::still_ticks_ahead() const {
    // A stand-in for art still being made is drawn again as soon as the art is there.
    if (m_parts.frames.last_frame_outdated()) return 0;
    int still = std::min(m_parts.engine.still_ticks(), most_still_ticks);
    if (m_spare_time_wanted) still = std::min(still, spare_time_recheck_ticks);
    if (m_parts.runner) still = std::min(still, m_parts.runner->quiet_ticks());
    return still;
}

double WindowLoop::seconds_to_next_tick() const { return m_clock.seconds_to_next_tick(seconds_now()); }

void WindowLoop::wait() {
    if (m_parts.pump.in_background()) {
        // A phone may end a game in the background without a word: the story keeps its place now.
        m_parts.engine.suspend();
        m_parts.pump.wait_in_background();
        m_clock.reset(seconds_now());
        return;
    }
    const EventPump::Waited waited = m_parts.pump.wait(seconds_to_next_tick(), m_inputs);
    m_events_taken = waited != EventPump::Waited::not_at_all;
    m_woken_by_event = waited == EventPump::Waited::event;
}

}  // namespace summer
