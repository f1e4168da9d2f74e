#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// The format named by the file's first bytes.
ImageFormat detectImageFormat(std::string_view bytes);

struct ImageResult {
    bool ok = false;
    std::string error;  // why it failed, when not ok
};

// Decodes PNG or JPEG bytes into `texture`, which takes the image's own size. On failure the
// texture is left as it was.
ImageResult decodeImage(std::string_view bytes, Texture& texture);

// The texture as PNG file bytes (RGBA, 8 bits a channel).
ImageResult encodePng(const Texture& texture, std::string& pngBytes);

}  // namespace engine
