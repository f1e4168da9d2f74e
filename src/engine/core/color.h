#pragma once

#include <string_view>

namespace engine {

// A colour with float channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; alpha is opaque
// when absent). On failure returns false and leaves `out` unchanged.
bool tryParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine
