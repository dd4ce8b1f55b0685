// Rounded-rectangle geometry: four quarter arcs joined by straight edges.
#include "platform/sdl/round_rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace summer {

std::vector<Point> round_rect_outline(float x1, float y1, float x2, float y2, float radius,
                                      int segments) {
    const float left = std::min(x1, x2);
    const float right = std::max(x1, x2);
    const float top = std::min(y1, y2);
    const float bottom = std::max(y1, y2);
    const float r = std::clamp(radius, 0.0f, std::min(right - left, bottom - top) / 2);
    // Arc centres and the angle each arc starts at (y down, so angles run clockwise on screen).
    const struct {
        float cx, cy, start;
    } arcs[4] = {
        {left + r, top + r, std::numbers::pi_v<float>},
        {right - r, top + r, 1.5f * std::numbers::pi_v<float>},
        {right - r, bottom - r, 0},
        {left + r, bottom - r, 0.5f * std::numbers::pi_v<float>},
    };
    std::vector<Point> points;
    points.reserve(4 * (static_cast<std::size_t>(segments) + 1));
    for (const auto& arc : arcs) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = arc.start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                                static_cast<float>(segments);
            points.push_back({arc.cx + r * std::cos(angle), arc.cy + r * std::sin(angle)});
        }
    }
    return points;
}

std::vector<Point> offset_outline(const std::vector<Point>& outline, float distance) {
    const std::size_t n = outline.size();
    std::vector<Point> moved(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& prev = outline[(i + n - 1) % n];
        const Point& next = outline[(i + 1) % n];
        // The outward normal of the chord through the neighbours (clockwise on a y-down screen).
        float nx = next.y - prev.y;
        float ny = prev.x - next.x;
        const float length = std::hypot(nx, ny);
        if (length > 0) {
            nx /= length;
            ny /= length;
        }
        moved[i] = {outline[i].x + nx * distance, outline[i].y + ny * distance};
    }
    return moved;
}

}  // namespace summer
