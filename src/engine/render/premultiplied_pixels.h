#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::render {

// RGBA pixels, 8 bits a channel, between straight alpha (as images keep them) and premultiplied
// alpha (as the renderer blends them). Opaque and fully clear pixels, most of any picture, take
// the short way. `from` and `to` may be the same.
void premultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels);
void unpremultiplyAlpha(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels);

}  // namespace engine::render
