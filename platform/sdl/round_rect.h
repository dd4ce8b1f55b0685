// The outline of a rounded rectangle as points, for filling as a triangle fan and for stroking.
#pragma once

#include <vector>

namespace summer {

struct Point {
    float x = 0;
    float y = 0;
};

inline constexpr float round_rect_radius = 12;

// Points around the rectangle, clockwise from the top-left corner's arc; the radius shrinks to fit
// a small rectangle. Corners are given in any order.
std::vector<Point> round_rect_outline(float x1, float y1, float x2, float y2,
                                      float radius = round_rect_radius, int segments = 8);

// The same outline moved inwards (negative) or outwards (positive) along each point's normal.
std::vector<Point> offset_outline(const std::vector<Point>& outline, float distance);

}  // namespace summer
