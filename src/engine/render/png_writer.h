#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A width x height RGBA image (8 bits a channel, rows top to bottom, no padding) as PNG file
// bytes into `out`. Written for speed over size: every row is filtered by the row above and
// deflated at zlib's fastest level, a few times faster than the image library's writer on a
// frame of the game. False, leaving `out` as it was, for a size of zero or when zlib fails.
bool writePng(int width, int height, const std::uint8_t* pixels, std::string& out);

}  // namespace engine
