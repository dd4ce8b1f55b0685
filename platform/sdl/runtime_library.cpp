// Opening libraries through SDL, which does it the same way on every system.
#include "platform/sdl/runtime_library.h"

#include <SDL.h>

namespace summer {

void* open_runtime_library(const char* what, std::initializer_list<const char*> names, std::string& why) {
    for (const char* name : names) {
        if (void* library = SDL_LoadObject(name)) return library;
    }
    why = std::string(what) + " cannot be opened: " + SDL_GetError();
    return nullptr;
}

void* runtime_function(void* library, const char* name) { return SDL_LoadFunction(library, name); }

}  // namespace summer
