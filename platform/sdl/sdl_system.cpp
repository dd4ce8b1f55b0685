// SDL start-up, time, folders and window events.
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"

namespace summer {

SdlVideo::SdlVideo() {
    // Unset, SDL tries Wayland first and complains on an X display: ask for what is there.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") && std::getenv("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Phones deliver touches as touches; the game turns both kinds into one tap.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_error = SDL_GetError();
        return;
    }
    // Text input is on from the start on a desktop; only the name prompt wants it.
    SDL_StopTextInput();
    m_ready = true;
}

SdlVideo::~SdlVideo() {
    if (m_ready) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

[[noreturn]] void end_process(int code) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

void return_freed_pictures_to_the_system() {
#if defined(__GLIBC__)
    // The default threshold, fixed: a fixed threshold is never raised.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void sleep_milliseconds(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

std::optional<std::filesystem::path> program_folder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::optional<std::filesystem::path> user_save_folder() {
    char* pref = SDL_GetPrefPath("vantrel", "summerstory");
    if (!pref) return std::nullopt;
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

std::optional<std::filesystem::path> user_cache_folder() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // The XDG base directories: $XDG_CACHE_HOME where it is set to an absolute path, else
    // ~/.cache; the same vendor and game folders as the save's.
    const char* cache_home = std::getenv("XDG_CACHE_HOME");
    if (cache_home && cache_home[0] == '/') return std::filesystem::path(cache_home) / "vantrel" / "summerstory";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".cache" / "vantrel" / "summerstory";
#endif
    auto save = user_save_folder();
    if (!save) return std::nullopt;
    return *save / "cache";
}

std::optional<Key> game_key(int sdl_keycode) {
    switch (sdl_keycode) {
        case SDLK_z: return Key::z;
        case SDLK_x: return Key::x;
        case SDLK_c: return Key::c;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_SPACE: return Key::space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_1:
        case SDLK_KP_1: return Key::one;
        case SDLK_2:
        case SDLK_KP_2: return Key::two;
        case SDLK_3:
        case SDLK_KP_3: return Key::three;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_PAGEUP: return Key::page_up;
        case SDLK_PAGEDOWN: return Key::page_down;
        case SDLK_TAB: return Key::tab;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::ctrl;
        case SDLK_a: return Key::a;
        case SDLK_v: return Key::v;
        default: return std::nullopt;
    }
}

void EventPump::poll(std::vector<InputEvent>& inputs) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, inputs);
}

EventPump::Waited EventPump::wait(double seconds, std::vector<InputEvent>& inputs) {
    // Whole milliseconds, rounded up: waking early would only mean waiting again.
    const int ms = static_cast<int>(std::ceil(seconds * 1000));
    if (ms <= 0) return Waited::not_at_all;
    // On a time-out SDL has taken the window system's events and found none.
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, ms)) return Waited::time_up;
    handle(event, inputs);
    poll(inputs);
    return Waited::event;
}

void EventPump::wait_in_background() {
    std::vector<InputEvent> ignored;
    SDL_Event event;
    while (m_background && !m_quit && SDL_WaitEvent(&event)) handle(event, ignored);
}

// A drag scrolls a row for every row's height the pointer moves; dragging down brings earlier
// lines into view, as a finger pulls a page.
void EventPump::drag(double logical_dy, std::vector<InputEvent>& inputs) {
    constexpr double row_height = 24;
    m_drag_rows += logical_dy;
    while (m_drag_rows >= row_height) {
        m_drag_rows -= row_height;
        inputs.push_back(InputEvent::scroll(1));
    }
    while (m_drag_rows <= -row_height) {
        m_drag_rows += row_height;
        inputs.push_back(InputEvent::scroll(-1));
    }
}

void EventPump::handle(const SDL_Event& event, std::vector<InputEvent>& inputs) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            if (!m_background) m_audio.pause();
            m_background = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            if (m_background) m_audio.resume();
            m_background = false;
            m_needs_present = true;
            break;
        case SDL_APP_TERMINATING:
            m_quit = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device: the canvas and every cached picture and row.
            m_screen.reset_canvas();
            m_renderer.reload_textures();
            m_needs_present = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            m_screen.reset_canvas();  // its content is redrawn by the next tick
            m_renderer.mark_outdated();
            m_needs_present = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // A canvas of a new size is drawn anew; one of the same size is placed anew.
                if (m_screen.update_size()) m_renderer.mark_outdated();
                m_needs_present = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                m_needs_present = true;
            }
            break;
        case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            const auto sym = event.key.keysym.sym;
            const bool alt_enter = (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) &&
                                   (event.key.keysym.mod & KMOD_ALT) != 0;
            if (sym == SDLK_F11 || alt_enter) {
                if (m_preferences) {
                    constexpr PreferenceId full = preference("fullscreen");
                    m_preferences->set(full, m_preferences->on(full) ? 0 : 1);
                } else {
                    m_screen.toggle_fullscreen();
                }
                break;
            }
            if (sym == SDLK_F5) {
                if (m_developer) inputs.push_back(InputEvent::press(Key::f5));
                break;
            }
            if (auto key = game_key(sym)) inputs.push_back(InputEvent::press(*key));
            break;
        }
        case SDL_KEYUP:
            // Skipping while Ctrl is held ends when it is let go.
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL) {
                inputs.push_back(InputEvent::press(Key::ctrl_up));
            }
            break;
        case SDL_MOUSEWHEEL: {
            const int rows = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (rows != 0) inputs.push_back(InputEvent::scroll(rows));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) break;
            if (auto now = m_screen.window_to_logical(event.motion.x, event.motion.y)) {
                if (auto before = m_screen.window_to_logical(event.motion.x, event.motion.y - event.motion.yrel)) {
                    drag(now->y - before->y, inputs);
                }
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            drag(static_cast<double>(event.tfinger.dy) * 600, inputs);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse clicks; they are taken as touches below.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (auto p = m_screen.window_to_logical(event.button.x, event.button.y)) {
                inputs.push_back(InputEvent::tap(p->x, p->y));
            }
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a click copied as a touch
            if (auto p = m_screen.normalised_to_logical(event.tfinger.x, event.tfinger.y)) {
                inputs.push_back(InputEvent::tap(p->x, p->y));
            }
            break;
        default:
            break;
    }
}

}  // namespace summer
