// Loading art through SDL_image.
#include "platform/sdl/image_loader.h"

#include <SDL.h>

#include "platform/sdl/image_library.h"
#include "platform/sdl/rw_file_source.h"

namespace summer {

bool is_svg_file(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ending = file.substr(file.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".svg";
}

void open_image_library() { image_library(); }

SDL_Surface* load_art(const std::string& file, const std::string& bytes, int width, int height,
                      std::string& error) {
    const ImageLibrary* images = image_library(&error);
    if (!images) return nullptr;
    SDL_RWops* rw = stream_over(bytes);
    if (!rw) {
        error = "the file is empty";
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (is_svg_file(file)) {
        // nanosvg turns anything into an empty picture, so an SVG that is no SVG at all is caught
        // here, before it becomes an invisible sprite.
        if (bytes.find("<svg") == std::string::npos) {
            SDL_RWclose(rw);
            error = "not an SVG file (no <svg> element)";
            return nullptr;
        }
        surface = images->LoadSizedSVG_RW(rw, std::max(1, width), std::max(1, height));
        SDL_RWclose(rw);
    } else {
        surface = images->Load_RW(rw, 1);
    }
    if (!surface) {
        error = std::string("cannot be decoded (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (surface->w <= 0 || surface->h <= 0) {
        SDL_FreeSurface(surface);
        error = "has no size";
        return nullptr;
    }
    return surface;
}

}  // namespace summer
