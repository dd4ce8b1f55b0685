// SDL_mixer, opened when the game first needs it rather than with the program. Linked to the
// program, the mixer and the decoders it brings (a MIDI synthesiser and its toolkit among them,
// twenty libraries) are mapped and relocated before main even starts, about a tenth of the time to
// the first frame; opened on a worker while the video starts, they cost the start nothing.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace summer {

// The mixer's functions the game calls.
struct MixerLibrary {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_MasterVolume) MasterVolume = nullptr;
};

// Opens the library the first time (from any thread; a second caller waits for the first) and
// keeps it for the rest of the process. nullptr if it cannot be opened, and then `why` says why.
const MixerLibrary* mixer_library(std::string* why = nullptr);

}  // namespace summer
