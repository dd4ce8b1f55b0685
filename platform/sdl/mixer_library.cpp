// Opening SDL_mixer at run time.
#include "platform/sdl/mixer_library.h"

#include "platform/sdl/runtime_library.h"

namespace summer {

// Hands out one shared table of SDL_mixer functions, through which callers reach the mixer without
// linking to it. The table is filled while the static is initialised, which C++ does once even
// when several threads arrive together, and a failed opening is kept just as a successful one is.
const MixerLibrary* mixer_library(std::string* why) {
    // Its versioned name on Linux, its plain name inside a phone's app package, then the other
    // desktops'.
    static const auto opened = open_runtime_library<MixerLibrary>(
        "SDL_mixer",
        {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"},
        [](FunctionFinder& need, MixerLibrary& m) {
            // The string picks the function and the member gives its type, so a mismatched pair
            // would still compile and then call the wrong function. A new member needs its own
            // line here, or it stays null.
            need("Mix_Init", m.Init);
            need("Mix_Quit", m.Quit);
            need("Mix_OpenAudio", m.OpenAudio);
            need("Mix_CloseAudio", m.CloseAudio);
            need("Mix_AllocateChannels", m.AllocateChannels);
            need("Mix_LoadMUS_RW", m.LoadMUS_RW);
            need("Mix_FreeMusic", m.FreeMusic);
            need("Mix_PlayMusic", m.PlayMusic);
            need("Mix_HaltMusic", m.HaltMusic);
            need("Mix_PauseMusic", m.PauseMusic);
            need("Mix_ResumeMusic", m.ResumeMusic);
            need("Mix_PlayingMusic", m.PlayingMusic);
            need("Mix_VolumeMusic", m.VolumeMusic);
            need("Mix_LoadWAV_RW", m.LoadWAV_RW);
            need("Mix_FreeChunk", m.FreeChunk);
            need("Mix_PlayChannelTimed", m.PlayChannelTimed);
            need("Mix_HaltChannel", m.HaltChannel);
            need("Mix_Pause", m.Pause);
            need("Mix_Resume", m.Resume);
            need("Mix_Playing", m.Playing);
            need("Mix_MasterVolume", m.MasterVolume);
        });
    return opened.get(why);
}

}  // namespace summer
