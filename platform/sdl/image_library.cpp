// Opening SDL_image at run time.
#include "platform/sdl/image_library.h"

#include "platform/sdl/runtime_library.h"

namespace summer {

namespace {

struct Opened {
    ImageLibrary library;
    bool ok = false;
    std::string why;
};

Opened open() {
    Opened opened;
    void* object = open_runtime_library("SDL_image",
                                        {"libSDL2_image-2.0.so.0", "libSDL2_image.so",
                                         "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"},
                                        opened.why);
    if (!object) return opened;
    FunctionFinder need(object, "SDL_image");
    ImageLibrary& i = opened.library;
    need("IMG_LoadSizedSVG_RW", i.LoadSizedSVG_RW);
    need("IMG_Load_RW", i.Load_RW);
    need("IMG_Load", i.Load);
    need("IMG_SavePNG", i.SavePNG);
    opened.ok = need.found_all();
    opened.why = need.why();
    return opened;
}

}  // namespace

const ImageLibrary* image_library(std::string* why) {
    static const Opened opened = open();
    if (!opened.ok && why) *why = opened.why;
    return opened.ok ? &opened.library : nullptr;
}

}  // namespace summer
