// Where the 800 x 600 logical screen sits in a window of any size: scaled to fit, centred, with
// bars on the sides or at the top and bottom; and window points back to logical pixels.
#pragma once

#include <optional>

namespace summer {

struct Letterbox {
    double scale = 1;  // output pixels per logical pixel
    int x = 0;         // the screen's rectangle in output pixels
    int y = 0;
    int width = 800;
    int height = 600;
};

Letterbox fit_letterbox(int output_width, int output_height);

struct LogicalPoint {
    double x = 0;
    double y = 0;
};

// An output pixel position to logical coordinates; nothing on a letterbox bar.
std::optional<LogicalPoint> to_logical(const Letterbox& box, double output_x, double output_y);

}  // namespace summer
