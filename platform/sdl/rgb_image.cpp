// Converting SDL surfaces to RGB pixels.
#include "platform/sdl/rgb_image.h"

#include <SDL.h>

#include "platform/sdl/image_library.h"
#include "platform/sdl/screen.h"

namespace summer {

namespace {

// Takes over the surface and frees it whether or not the conversion succeeds, so callers pass one
// they own and never touch it again. A null surface, as from a failed load, becomes nullopt.
std::optional<RgbImage> from_surface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // Whatever the source format, pixels become 32 bits wide, which the Uint32 reads below depend
    // on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(surface);
    if (!rgb) return std::nullopt;
    RgbImage image;
    image.width = rgb->w;
    image.height = rgb->h;
    image.pixels.reserve(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h));
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        // The pitch counts bytes and can exceed 4 * width, so the row is found in bytes before the
        // cast: at pitch 16, row 2 starts at byte 32.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(row[x], rgb->format, &r, &g, &b);
            image.pixels.push_back({r, g, b});
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return image;
}

}  // namespace

std::optional<RgbImage> read_png(const std::filesystem::path& file) {
    const ImageLibrary* images = image_library();
    return images ? from_surface(images->Load(file.string().c_str())) : std::nullopt;
}

std::optional<RgbImage> capture_image(Screen& screen) { return from_surface(screen.capture()); }

}  // namespace summer
