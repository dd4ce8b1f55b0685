// Pushing SDL events.
#include "platform/sdl/event_injection.h"

#include <SDL.h>

namespace summer {

void inject_click(int window_x, int window_y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    // Any id but SDL_TOUCH_MOUSEID makes this a real mouse's click, not one SDL derived from a
    // touch.
    event.button.which = 0;
    event.button.x = window_x;
    event.button.y = window_y;
    // Only the press is queued; no release follows.
    SDL_PushEvent(&event);
}

void inject_touch(float x, float y) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

bool inject_key(const std::string& sdl_key_name, bool alt) {
    const SDL_Keycode key = SDL_GetKeyFromName(sdl_key_name.c_str());
    // An unknown name is turned away before anything is queued.
    if (key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // Alt shows in this event's modifiers only: no Alt press is queued, and SDL's own keyboard
    // state stays as it was.
    event.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
    return true;
}

void inject_background(bool background) {
    SDL_Event event{};
    event.type = background ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
}

// Queues the notice alone; the renderer and its textures are left as they are.
void inject_device_reset() {
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
}

void inject_quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace summer
