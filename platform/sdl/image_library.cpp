// Opening SDL_image at run time.
#include "platform/sdl/image_library.h"

#include "platform/sdl/runtime_library.h"

namespace summer {

// Loads the table of SDL_image functions inside a static's initialiser, so the opening runs once,
// concurrent first callers wait for it, and later calls share its outcome, failure included.
const ImageLibrary* image_library(std::string* why) {
    static const auto opened = open_runtime_library<ImageLibrary>(
        "SDL_image",
        {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"},
        [](FunctionFinder& need, ImageLibrary& i) {
            // Each name must match its member's function.
            need("IMG_LoadSizedSVG_RW", i.LoadSizedSVG_RW);
            need("IMG_Load_RW", i.Load_RW);
            need("IMG_Load", i.Load);
            need("IMG_SavePNG", i.SavePNG);
            need("IMG_Linked_Version", i.Linked_Version);
        });
    return opened.get(why);
}

}  // namespace summer
