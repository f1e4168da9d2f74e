/*
 * Recognises PNG and JPEG data by its first bytes, passes it to the matching decoder and moves the
 * pixels into a Texture; the other way, it writes a Texture as PNG. Failures return early with an
 * error text, and ok is set last.
 */
#include "engine/render/image_codec.h"

#include <cstring>

#include "engine/render/image_decoders.h"
#include "engine/render/png_writer.h"

namespace engine {

ImageFormat detectImageFormat(std::string_view bytes) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length is tested first, so short or empty data is not read past its end and counts as
    // Unknown.
    if (bytes.size() >= sizeof(png) && std::memcmp(bytes.data(), png, sizeof(png)) == 0)
        return ImageFormat::Png;
    // Where char is signed, 0xFF would read as -1 and never match without the casts.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

ImageResult decodeImage(std::string_view bytes, Texture& texture) {
    ImageResult result;
    ImageFormat format = detectImageFormat(bytes);
    if (format == ImageFormat::Unknown) {
        result.error = "the data is neither PNG nor JPEG";
        return result;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        result.error = "the image data is too large";
        return result;
    }
    DecodedPixels decoded;
    bool read = format == ImageFormat::Png ? decodePngPixels(bytes, decoded, result.error)
                                           : decodeJpegPixels(bytes, decoded, result.error);
    // The decoder has filled in result.error itself, and the texture has not been touched yet.
    if (!read) return result;
    if (!texture.assign(decoded.width, decoded.height, std::move(decoded.rgba))) {
        result.error = "the image is empty";
        return result;
    }
    result.ok = true;
    return result;
}

ImageResult encodePng(const Texture& texture, std::string& pngBytes) {
    ImageResult result;
    if (texture.empty()) {
        result.error = "the texture is empty";
        return result;
    }
    if (!writePng(texture.width(), texture.height(), texture.data(), pngBytes)) {
        result.error = "the image cannot be compressed";
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
