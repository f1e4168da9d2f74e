/*
 * Small value helpers for UI layout: a 2D vector, and free functions that test, intersect and
 * scale rectangles without changing their arguments.
 */
#pragma once

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine::ui {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
};

using render::Rect;

// The left and top edges are inside, the right and bottom ones are not: with x 0 and width 10, 0
// is in and 10 is out. Boxes set side by side therefore don't both claim a point on their shared
// edge.
inline bool contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Without the max, rectangles that lie apart would get a negative size.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

inline Rect scaled(const Rect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine::ui
