// The game in a window at a fixed 60 ticks a second, as one step (take the events, run the ticks
// that are due, show the frame if its picture changed) and a wait between steps. A desktop loops
// over both; a browser calls the step once per animation frame and does its own waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input.h"
#include "platform/sdl/frame_clock.h"

namespace summer {

class ChangedFrameRenderer;
class Engine;
class EventPump;
class ReplayRunner;
class SdlPrompt;
class Trace;
class WindowScreen;

// Taps are traced where they enter the game, with the tick they are delivered on.
void trace_inputs(Trace& trace, const Engine& engine, const std::vector<InputEvent>& inputs);

// What one step did, for benchmarks that watch the main thread's work. A frame the name prompt
// shows inside a step ends a report of its own: what follows waits for the player's answer.
struct StepReport {
    double work_seconds = 0;  // from the step's start (or the prompt's last frame) to its end, the present included
    int ticks = 0;
    std::int64_t last_tick = 0;  // the engine's tick count after the step
    bool presented = false;
};

class WindowLoop {
public:
    struct Parts {
        Engine& engine;
        WindowScreen& window;
        EventPump& pump;
        ChangedFrameRenderer& frames;
        SdlPrompt& prompt;
        Trace& trace;
        ReplayRunner* runner = nullptr;  // a replay drives the game instead of the player
    };
    explicit WindowLoop(Parts parts);

    // Takes the pending events, runs the ticks due and shows a changed picture. False once the
    // session is over (the game ended, the player quit, the replay finished).
    bool step();
    // Seconds until the next tick that may change something is due; 0 if one is due now.
    double seconds_to_next_tick() const;
    // Sleeps until that tick is due or an event arrives; in the background, until the app comes
    // back to the foreground (or quits).
    void wait();

    void set_observer(std::function<void(const StepReport&)> observer);

private:
    bool over() const;
    // Hands the step's work to the observer, if it ran a tick or showed a frame.
    void report_work(StepReport& report);
    // How many ticks after the one just run change nothing on screen, as far as the game, the
    // replay and the renderer can tell.
    int still_ticks_ahead() const;

    Parts m_parts;
    FrameClock m_clock;
    std::vector<InputEvent> m_inputs;  // polled between ticks, delivered with the next tick
    std::vector<InputEvent> m_no_inputs;  // for the ticks slept across (a replay may add to it)
    bool m_replay_over = false;
    bool m_events_taken = false;  // by the last wait, just before this step
    bool m_woken_by_event = false;  // the last wait ended early
    bool m_spare_time_wanted = false;  // pictures for the coming frames are still on their way
    double m_work_started = 0;  // the step's start, or when the prompt last showed a frame or woke
    std::function<void(const StepReport&)> m_observer;
};

}  // namespace summer
