// Text entry through SDL, and in a browser through the page's hidden field as well.
#include "platform/sdl/text_entry.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstring>
#endif

namespace summer {

void start_text_entry() {
    SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (typeof Module.startTextEntry === 'function') Module.startTextEntry();
    });
#endif
}

void stop_text_entry() {
    SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (typeof Module.stopTextEntry === 'function') Module.stopTextEntry();
    });
#endif
}

}  // namespace summer

#ifdef __EMSCRIPTEN__

// Called by the page: one character (a few UTF-8 bytes) typed into the hidden field, as SDL's
// own keypress handler would have sent it.
extern "C" EMSCRIPTEN_KEEPALIVE void summer_typed_text(const char* utf8) {
    if (!utf8 || !SDL_IsTextInputActive()) return;
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

// Called by the page: the hidden field lost a character to its keyboard's delete key.
extern "C" EMSCRIPTEN_KEEPALIVE void summer_typed_backspace() {
    if (!SDL_IsTextInputActive()) return;
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    event.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&event);
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

#endif
