// How well a colour reads over another: relative luminance and the contrast ratio between two
// colours (1:1 to 21:1), as web accessibility guidelines measure them. 4.5:1 is the least for text.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/color.h"

namespace summer {

inline constexpr double readable_contrast = 4.5;

inline double relative_luminance(Color c) {
    auto linear = [](std::uint8_t channel) {
        const double s = channel / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double contrast_ratio(Color a, Color b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever stands out more from the colour: one of the two always reaches
// 4.58:1, whatever the colour.
inline Color contrasting_ink(Color c) {
    return contrast_ratio(c, colors::black) >= contrast_ratio(c, colors::white) ? colors::black : colors::white;
}

// The colour a part of the way from one colour to another.
inline Color mix(Color from, Color to, double part) {
    auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(part, 0.0, 1.0)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace summer
