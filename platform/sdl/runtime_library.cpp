// Opening libraries through SDL, which does it the same way on every system. A browser opens no
// libraries: there SDL_image and SDL_mixer are linked into the game and their functions are
// found by name in a table of their own.
#include "platform/sdl/runtime_library.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstring>
#endif

namespace summer {

#ifdef __EMSCRIPTEN__

namespace {

// The name must match, letter for letter, the string later passed to runtime_function.
struct LinkedFunction {
    const char* name;
    void* address;
};

// Deduces the signature, so functions of different types fit one table. The cast drops that type;
// FunctionFinder casts back to the type of the pointer it fills, which must be the function's real
// one, since WebAssembly traps on a call through a mismatched signature.
template <class Function>
LinkedFunction linked(const char* name, Function* function) {
    return {name, reinterpret_cast<void*>(function)};
}

// Built on the first call and shared by both libraries. The size goes out through count because
// the returned pointer no longer carries it.
const LinkedFunction* linked_functions(std::size_t& count) {
    static const LinkedFunction table[] = {
        linked("IMG_LoadSizedSVG_RW", &IMG_LoadSizedSVG_RW),
        linked("IMG_Load_RW", &IMG_Load_RW),
        linked("IMG_Load", &IMG_Load),
        linked("IMG_SavePNG", &IMG_SavePNG),
        linked("IMG_Linked_Version", &IMG_Linked_Version),
        linked("Mix_Init", &Mix_Init),
        linked("Mix_Quit", &Mix_Quit),
        linked("Mix_OpenAudio", &Mix_OpenAudio),
        linked("Mix_CloseAudio", &Mix_CloseAudio),
        linked("Mix_AllocateChannels", &Mix_AllocateChannels),
        linked("Mix_LoadMUS_RW", &Mix_LoadMUS_RW),
        linked("Mix_FreeMusic", &Mix_FreeMusic),
        linked("Mix_PlayMusic", &Mix_PlayMusic),
        linked("Mix_HaltMusic", &Mix_HaltMusic),
        linked("Mix_PauseMusic", &Mix_PauseMusic),
        linked("Mix_ResumeMusic", &Mix_ResumeMusic),
        linked("Mix_PlayingMusic", &Mix_PlayingMusic),
        linked("Mix_VolumeMusic", &Mix_VolumeMusic),
        linked("Mix_LoadWAV_RW", &Mix_LoadWAV_RW),
        linked("Mix_FreeChunk", &Mix_FreeChunk),
        linked("Mix_PlayChannelTimed", &Mix_PlayChannelTimed),
        linked("Mix_HaltChannel", &Mix_HaltChannel),
        linked("Mix_Pause", &Mix_Pause),
        linked("Mix_Resume", &Mix_Resume),
        linked("Mix_Playing", &Mix_Playing),
        linked("Mix_MasterVolume", &Mix_MasterVolume),
    };
    count = std::size(table);
    return table;
}

}  // namespace

// The address is only a non-null token: the template overload takes nullptr as failure to open,
// and runtime_function ignores the handle.
void* open_runtime_library(const char*, std::initializer_list<const char*>, std::string&) {
    static int linked_in = 0;
    return &linked_in;
}

// A name absent from the table gives nullptr, which FunctionFinder reports as missing, so a
// function newly looked up needs a table entry too.
void* runtime_function(void*, const char* name) {
    std::size_t count = 0;
    const LinkedFunction* table = linked_functions(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(table[i].name, name) == 0) return table[i].address;
    }
    return nullptr;
}

#else

// Names are tried in order, so the preferred one goes first. If all of them fail, the message
// carries SDL's error for the last one tried.
void* open_runtime_library(const char* what, std::initializer_list<const char*> names, std::string& why) {
    for (const char* name : names) {
        if (void* library = SDL_LoadObject(name)) return library;
    }
    why = std::string(what) + " cannot be opened: " + SDL_GetError();
    return nullptr;
}

void* runtime_function(void* library, const char* name) { return SDL_LoadFunction(library, name); }

#endif

}  // namespace summer
