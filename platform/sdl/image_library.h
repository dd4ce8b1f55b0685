// SDL_image, opened at run time like SDL_mixer (see mixer_library.h): its decoders (TIFF, WebP,
// JPEG and theirs) are not needed for a title read back from the art cache.
#pragma once

#include <SDL_image.h>

#include <string>

namespace summer {

// The functions the game calls.
struct ImageLibrary {
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_Load_RW) Load_RW = nullptr;
    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
    decltype(&::IMG_Linked_Version) Linked_Version = nullptr;  // the rasteriser's version
};

// Opens the library the first time (from any thread) and keeps it; nullptr if it cannot be
// opened, and then `why` says why.
const ImageLibrary* image_library(std::string* why = nullptr);

}  // namespace summer
