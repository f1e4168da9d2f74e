/*
 * Converts RGBA bytes both ways through one loop, which settles alpha 0 and 255 itself and hands
 * the formulas alphas from 1 to 254.
 */
#include "engine/render/premultiplied_pixels.h"

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

// Opaque pixels are copied and clear ones zeroed; the others have `colour` applied to each of
// their colour channels.
template <class Colour>
void convert(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels, Colour colour) {
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned a = from[i + 3];
        if (a == 255) {
            // memmove, because both pointers may name the same pixels.
            std::memmove(to + i, from + i, 4);
        } else if (a == 0) {
            std::memset(to + i, 0, 4);
        } else {
            for (int c = 0; c < 3; ++c)
                to[i + c] = static_cast<std::uint8_t>(colour(from[i + c], a));
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

void premultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    convert(from, to, pixels, [](unsigned c, unsigned a) { return (c * a + 127) / 255; });
}

void unpremultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
    // Alpha is at least 1 here. The cap matters when a channel exceeds its alpha: 200 at alpha 100
    // gives 510, stored as 255.
    convert(from, to, pixels,
            [](unsigned c, unsigned a) { return std::min(255u, (c * 255u + a / 2) / a); });
}

}  // namespace engine::render
