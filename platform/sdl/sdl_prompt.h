// The modal name prompt: the game waits inside ask() while the dialog is drawn over the last frame
// of the scene. The player types through SDL text input (the on-screen keyboard on a phone);
// Backspace deletes a character here and is not the game's Back key; Enter or OK accepts; Escape,
// the phone's back button or Cancel returns the prefilled text. A replay can drive the dialog
// instead, one scripted step per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/renderer.h"
#include "platform/sdl/name_dialog.h"
#include "platform/services.h"
#include "platform/trace.h"

namespace summer {

class Screen;
class SdlRenderer;

class SdlPrompt : public TextPrompt {
public:
    enum class Step {
        none,     // no scripted step: the player answers (or, offscreen, the prompt cancels)
        handled,  // the script acted on the dialog this frame
        quit,     // the session must end: the prompt cancels and quit_requested() turns true
    };
    using Script = std::function<Step(NameDialog&)>;
    // What the prompt tells whoever counts the main thread's work a frame: a frame of its own is
    // shown, or the prompt wakes from waiting for the player to work on the next one.
    enum class Moment { shown, woken };
    using FrameObserver = std::function<void(Moment)>;

    SdlPrompt(Screen& screen, SdlRenderer& renderer, TextMeasure& measure, Trace& trace)
        : m_screen(screen), m_renderer(renderer), m_measure(measure), m_trace(trace) {}

    void set_script(Script script) { m_script = std::move(script); }
    void set_frame_observer(FrameObserver observer) { m_frame_observer = std::move(observer); }
    std::string ask(const std::string& message, const std::string& prefilled) override;
    // The window was closed or the script ended the session while the prompt was open.
    bool quit_requested() const { return m_quit; }

private:
    void draw(const NameDialog& dialog, void* backdrop);
    // Sleeps until the player does something or the caret blinks, then takes the events; false
    // once nothing live can answer.
    bool handle_live_events(NameDialog& dialog);

    Screen& m_screen;
    SdlRenderer& m_renderer;
    TextMeasure& m_measure;
    Trace& m_trace;
    Script m_script;
    FrameObserver m_frame_observer;
    bool m_quit = false;
    bool m_redraw = false;  // the window lost what it showed
    // The caret's clock, in frames of 1/60 s: one a scripted step, and the time the player's
    // prompt slept, in whole frames.
    std::uint64_t m_frames = 0;
    std::uint64_t m_asleep_ms = 0;
    std::uint64_t m_asleep_frames = 0;
};

}  // namespace summer
