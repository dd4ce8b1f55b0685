// Letterboxing, rounded-rectangle outlines and the corner-colour blend.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/round_rect.h"
#include "platform/sdl/text_gradient.h"

namespace summer {
namespace {

// Works the drawing geometry out on plain numbers, with no window or renderer. A box fitted to the
// screen is checked first and then used to turn screen pixels into logical ones. Outlines come
// back as lists of points, which are judged by their extremes and can be passed on to the offset.
// The corner blend is sampled at single places.
TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheLongSide) {
    struct Case {
        int w, h;
        double scale;
        int x, y, width, height;
    } cases[] = {
        {800, 600, 1, 0, 0, 800, 600},        // the window at its own size
        {1600, 1200, 2, 0, 0, 1600, 1200},    // a high-density screen
        {2400, 1080, 1.8, 480, 0, 1440, 1080},  // a wide phone: bars left and right
        {800, 1000, 1, 0, 200, 800, 600},     // a tall window: bars above and below
    };
    for (const auto& c : cases) {
        // The scale is the smaller of width / 800 and height / 600. For 2400 x 1080 that is 1.8
        // rather than 3, so the box is 1440 wide and (2400 - 1440) / 2 = 480 is left on either
        // side.
        const Letterbox box = fit_letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(box.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(box.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.height, c.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, TapsOnTheBarsAreNotTaps) {
    const Letterbox box = fit_letterbox(2400, 1080);
    // Screen pixel (1200, 540): less the bar of 480 and divided by 1.8, it is the logical middle.
    auto inside = to_logical(box, 480 + 1.8 * 400, 1.8 * 300);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->x, 400, 1e-9);
    EXPECT_NEAR(inside->y, 300, 1e-9);
    EXPECT_FALSE(to_logical(box, 100, 540));   // left bar
    EXPECT_FALSE(to_logical(box, 2300, 540));  // right bar
    // The box's own first pixel counts as inside.
    auto corner = to_logical(box, 480, 0);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 0, 1e-9);
}

TEST(RoundRect, OutlineStaysInsideTheCornersAndRoundsThem) {
    // With radius 12 the arc passes 12 * (sqrt(2) - 1), about 4.97, from its corner, so the bound
    // of 4 below holds; a square corner would give 0.
    const auto points = round_rect_outline(1, 1, 799, 124, 12);
    float left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_NEAR(left, 1, 1e-3);
    EXPECT_NEAR(right, 799, 1e-3);
    EXPECT_NEAR(top, 1, 1e-3);
    EXPECT_NEAR(bottom, 124, 1e-3);
    // No point reaches the very corner: it is rounded off.
    for (const Point& p : points) EXPECT_GT(std::hypot(p.x - 1, p.y - 1), 4);
}

TEST(RoundRect, RadiusShrinksToFitAThinRectangle) {
    // Only 2 wide, so the radius can be 1 at most; arcs of 12 would run past the sides.
    const auto points = round_rect_outline(10, 10, 12, 100, 12);
    for (const Point& p : points) {
        EXPECT_GE(p.x, 10 - 1e-3);
        EXPECT_LE(p.x, 12 + 1e-3);
    }
}

TEST(RoundRect, OffsetMovesOutwardsAndInwards) {
    const auto points = round_rect_outline(0, 0, 100, 50, 10);
    const auto outer = offset_outline(points, 2);
    const auto inner = offset_outline(points, -2);
    float outer_left = 1e9, inner_left = 1e9;
    for (const Point& p : outer) outer_left = std::min(outer_left, p.x);
    for (const Point& p : inner) inner_left = std::min(inner_left, p.x);
    EXPECT_NEAR(outer_left, -2, 0.05);
    EXPECT_NEAR(inner_left, 2, 0.05);
}

TEST(CornerBlend, EachCornerHasItsColourAndTheMiddleTheMean) {
    const Corners c{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    struct Case {
        float u, v;
        float r, g, b;
    } cases[] = {
        {0, 0, 255, 0, 0}, {1, 0, 0, 255, 0}, {1, 1, 0, 0, 255}, {0, 1, 255, 255, 0},
        {0.5f, 0.5f, 127.5f, 127.5f, 63.75f},
    };
    for (const auto& k : cases) {
        // The colours go clockwise from the top left. In the middle each weighs a quarter: blue is
        // 255 / 4 = 63.75, and the opacity of 0.5 comes back as 127.5.
        const Rgba got = corner_blend(c, k.u, k.v, 0.5);
        EXPECT_NEAR(got.r, k.r, 1e-3) << k.u << "," << k.v;
        EXPECT_NEAR(got.g, k.g, 1e-3) << k.u << "," << k.v;
        EXPECT_NEAR(got.b, k.b, 1e-3) << k.u << "," << k.v;
        EXPECT_NEAR(got.a, 127.5f, 1e-3);
    }
}

}  // namespace
}  // namespace summer
