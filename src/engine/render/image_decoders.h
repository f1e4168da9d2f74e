#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: RGBA, 8 bits a channel, rows top to bottom without padding.
struct DecodedPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The widest and highest picture decoded; larger ones are refused before any pixel is read.
constexpr int kMaxPictureSide = 16384;

// PNG file bytes through libpng: any colour type and depth, 16 bits cut to 8, palettes and
// transparent colours turned into alpha, no gamma applied. False, with the reason in `error`.
bool decodePngPixels(std::string_view bytes, DecodedPixels& out, std::string& error);

// JPEG file bytes through libjpeg: grey, colour or CMYK, opaque. False, with the reason in
// `error`.
bool decodeJpegPixels(std::string_view bytes, DecodedPixels& out, std::string& error);

}  // namespace engine
