// Colours as the game names them: RGB triplets, and the four corner colours of a text block.
#pragma once

#include <cstdint>

namespace summer {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// Corner colours of a drawn text, in the order top-left, top-right, bottom-right, bottom-left.
struct Corners {
    Color top_left;
    Color top_right;
    Color bottom_right;
    Color bottom_left;
    friend bool operator==(const Corners&, const Corners&) = default;

    static constexpr Corners all(Color c) { return {c, c, c, c}; }
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color green{0, 255, 0};
inline constexpr Color magenta{255, 0, 255};
inline constexpr Color cyan{0, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color dark_grey{64, 64, 64};
}  // namespace colors

}  // namespace summer
