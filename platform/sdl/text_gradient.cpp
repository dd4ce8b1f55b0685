// Bilinear blending of the four corner colours.
#include "platform/sdl/text_gradient.h"

#include <algorithm>

namespace summer {

// Blends along the top and bottom edges by u, then between those two results by v, one colour
// channel at a time. With 0 at the left and 200 at the right, u = 0.25 gives 50 on that edge.
Rgba corner_blend(const Corners& c, float u, float v, double alpha) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    auto mix = [&](std::uint8_t tl, std::uint8_t tr, std::uint8_t br, std::uint8_t bl) {
        const float top = tl + (tr - tl) * u;
        const float bottom = bl + (br - bl) * u;
        return top + (bottom - top) * v;
    };
    return {mix(c.top_left.r, c.top_right.r, c.bottom_right.r, c.bottom_left.r),
            mix(c.top_left.g, c.top_right.g, c.bottom_right.g, c.bottom_left.g),
            mix(c.top_left.b, c.top_right.b, c.bottom_right.b, c.bottom_left.b),
            static_cast<float>(std::clamp(alpha, 0.0, 1.0) * 255)};
}

}  // namespace summer
