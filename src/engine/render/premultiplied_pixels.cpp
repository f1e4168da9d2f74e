#include "engine/render/premultiplied_pixels.h"

#include <algorithm>
#include <cstring>

namespace engine::render {

void premultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned a = from[i + 3];
        if (a == 255) {
            std::memmove(to + i, from + i, 4);
        } else if (a == 0) {
            std::memset(to + i, 0, 4);
        } else {
            for (int c = 0; c < 3; ++c)
                to[i + c] = static_cast<std::uint8_t>((from[i + c] * a + 127) / 255);
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

void unpremultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels * 4; i += 4) {
        const unsigned a = from[i + 3];
        if (a == 255) {
            std::memmove(to + i, from + i, 4);
        } else if (a == 0) {
            std::memset(to + i, 0, 4);
        } else {
            for (int c = 0; c < 3; ++c)
                to[i + c] =
                    static_cast<std::uint8_t>(std::min(255u, (from[i + c] * 255u + a / 2) / a));
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace engine::render
