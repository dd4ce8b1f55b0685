// The four corner colours of a text block, spread over the rows it is drawn in: each row's quad
// takes the colours the block's gradient has at that row's corners.
#pragma once

#include "platform/color.h"

namespace summer {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0 to 255
};

// The colour at (u, v) in the block, both 0 to 1 from the top-left corner, bilinear between the
// corners, with the alpha (0 to 1) applied.
Rgba corner_blend(const Corners& corners, float u, float v, double alpha);

}  // namespace summer
