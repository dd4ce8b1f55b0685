// Pictures as plain RGB pixels, for comparing screenshots: read from a PNG file or taken from a
// screen. SDL stays inside the backend; tests and tools read colours through this.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace summer {

class Screen;

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row by row from the top left

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

std::optional<RgbImage> read_png(const std::filesystem::path& file);
std::optional<RgbImage> capture_image(Screen& screen);

}  // namespace summer
