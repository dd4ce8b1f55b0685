// Art files to pixels: SVG rasterised at the size asked for (so it stays sharp at any screen
// density), PNG decoded at its own size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace summer {

bool is_svg_file(const std::string& file);

// Opens SDL_image ahead of the first picture, on any thread.
void open_image_library();

// Why an SVG would take too long to rasterise (too many elements, or shapes of too many points),
// or nothing if it is within the budget every picture of the game keeps to.
std::optional<std::string> svg_too_complex(std::string_view bytes);

// A surface of the art, or nullptr with the reason in error. Width and height are the pixel size
// an SVG is rasterised at; a PNG keeps its own. An SVG too complex to draw is refused.
SDL_Surface* load_art(const std::string& file, const std::string& bytes, int width, int height,
                      std::string& error);

}  // namespace summer
