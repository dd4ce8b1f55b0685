// Art files to pixels: SVG rasterised at the size asked for (so it stays sharp at any screen
// density), PNG decoded at its own size.
#pragma once

#include <string>

struct SDL_Surface;

namespace summer {

bool is_svg_file(const std::string& file);

// Opens SDL_image ahead of the first picture, on any thread.
void open_image_library();

// A surface of the art, or nullptr with the reason in error. Width and height are the pixel size
// an SVG is rasterised at; a PNG keeps its own.
SDL_Surface* load_art(const std::string& file, const std::string& bytes, int width, int height,
                      std::string& error);

}  // namespace summer
