// Letterbox arithmetic.
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace summer {

namespace {
// Fits the logical screen into an output size and maps output points back through the same
// rectangle.
constexpr double logical_width = 800;
constexpr double logical_height = 600;
}  // namespace

Letterbox fit_letterbox(int output_width, int output_height) {
    Letterbox box;
    // An output without area keeps the default box, whose nonzero size to_logical can divide by.
    if (output_width <= 0 || output_height <= 0) return box;
    // The tighter side decides: 1920 x 1080 gives min(2.4, 1.8) = 1.8, a 1440 x 1080 box with x =
    // 240.
    box.scale = std::min(output_width / logical_width, output_height / logical_height);
    box.width = std::max(1, static_cast<int>(std::lround(logical_width * box.scale)));
    box.height = std::max(1, static_cast<int>(std::lround(logical_height * box.scale)));
    box.x = (output_width - box.width) / 2;
    box.y = (output_height - box.height) / 2;
    return box;
}

std::optional<LogicalPoint> to_logical(const Letterbox& box, double output_x, double output_y) {
    const double x = (output_x - box.x) * logical_width / box.width;
    const double y = (output_y - box.y) * logical_height / box.height;
    // The far edges are outside: there, output x 1680 maps to 800.
    if (x < 0 || y < 0 || x >= logical_width || y >= logical_height) return std::nullopt;
    return LogicalPoint{x, y};
}

}  // namespace summer
