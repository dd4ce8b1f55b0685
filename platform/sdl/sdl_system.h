// SDL itself: starting the video for a window, the clock, the folders of the program and of the
// player's save, and the event pump that turns window events into the game's taps and keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/preferences.h"

union SDL_Event;

namespace summer {

class WindowScreen;
class SdlRenderer;
class SdlAudio;

// Starts SDL's video and events for the window; check ready() and error().
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }

private:
    bool m_ready = false;
    std::string m_error;
};

// Ends the process at once with this code once a session that left its audio device open is
// over (see SdlAudio::leave_open_for_exit): output is flushed and, in a build with the leak
// checker, the check runs; then no library is unloaded, so none can be torn down under SDL's
// audio thread. Everything the game writes (the save, the caches) is on disk by then.
[[noreturn]] void end_process(int code);

// For a process that plays the game: freed pictures go back to the system. A picture is a few
// hundred kilobytes to megabytes, and pictures come and go as the story moves on; left to itself,
// glibc's allocator raises the size it maps alone after the first is freed, and later pictures
// are carved from a heap that does not shrink. Call before any thread starts.
void return_freed_pictures_to_the_system();

double seconds_now();
void sleep_milliseconds(int ms);
// The folder of the running program (where the assets folder lies next to it), if SDL knows it.
std::optional<std::filesystem::path> program_folder();
// The per-user folder for the save file, the preferences and the resume record.
std::optional<std::filesystem::path> user_save_folder();
// The per-user folder for what the game can make again (rasterised art):
// the XDG cache folder on a Unix desktop, a folder inside the save's where a platform has none.
std::optional<std::filesystem::path> user_cache_folder();

// A keyboard key as the game knows it: Z, X, C, Escape, Backspace and the phone's back button,
// and the keys of keyboard play (Space, Return and keypad Enter, 1 to 3, the arrows).
std::optional<Key> game_key(int sdl_keycode);

class EventPump {
public:
    EventPump(WindowScreen& screen, SdlRenderer& renderer, SdlAudio& audio)
        : m_screen(screen), m_renderer(renderer), m_audio(audio) {}

    // Takes every pending event; taps and keys for the game are added to inputs.
    void poll(std::vector<InputEvent>& inputs);
    // Sleeps until an event arrives or the time is up, then takes every pending event.
    enum class Waited {
        not_at_all,  // there was no time to sleep: nothing was taken
        time_up,     // the window system had no event
        event,       // woken early by an event
    };
    Waited wait(double seconds, std::vector<InputEvent>& inputs);
    // While the app is in the background: waits for it to come back (or for quit).
    void wait_in_background();

    // F11 and Alt+Return switch full screen through the player's preference, so that it lasts.
    void set_preferences(Preferences* preferences) { m_preferences = preferences; }
    // F5 reloads the chapter for a developer; for a player it is no key of the game at all.
    void set_developer(bool developer) { m_developer = developer; }

    bool quit() const { return m_quit; }
    bool in_background() const { return m_background; }
    // True once since the window lost what it showed or changed shape: the picture is shown again.
    bool take_needs_present() {
        const bool needed = m_needs_present;
        m_needs_present = false;
        return needed;
    }

private:
    void handle(const SDL_Event& event, std::vector<InputEvent>& inputs);
    void drag(double logical_dy, std::vector<InputEvent>& inputs);

    WindowScreen& m_screen;
    SdlRenderer& m_renderer;
    SdlAudio& m_audio;
    bool m_quit = false;
    bool m_background = false;
    Preferences* m_preferences = nullptr;
    bool m_developer = false;
    bool m_needs_present = false;
    // A drag in progress (mouse button or finger held): logical pixels moved since the last row
    // it scrolled.
    double m_drag_rows = 0;
};

}  // namespace summer
