#include "engine/render/image_codec.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/platform/sdl_library.h"
#include "engine/render/image_library.h"
#include "engine/render/png_writer.h"

namespace engine {
namespace {

constexpr const char* kNoCodecs = "the image library cannot be opened";

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { sdl().freeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::string sdlError(const char* fallback) {
    const char* e = sdl().getError();
    return e && *e ? std::string(e) : std::string(fallback);
}

}  // namespace

ImageFormat detectImageFormat(std::string_view bytes) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= sizeof(png) && std::memcmp(bytes.data(), png, sizeof(png)) == 0)
        return ImageFormat::Png;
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
    const ImageLibrary* codecs = ImageLibrary::get();
    if (!codecs || !SdlLibrary::get()) {
        result.error = kNoCodecs;
        return result;
    }
    sdl().clearError();
    SDL_RWops* rw = sdl().rwFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        result.error = sdlError("the image data cannot be read");
        return result;
    }
    SurfacePtr loaded(codecs->loadTypedRw(rw, 1, format == ImageFormat::Png ? "PNG" : "JPG"));
    if (!loaded) {
        result.error = sdlError("the image cannot be decoded");
        return result;
    }
    SurfacePtr rgba(sdl().convertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        result.error = sdlError("the image cannot be converted");
        return result;
    }
    const int w = rgba->w;
    const int h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_MUSTLOCK(rgba.get())) sdl().lockSurface(rgba.get());
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(w) * 4);
    if (SDL_MUSTLOCK(rgba.get())) sdl().unlockSurface(rgba.get());
    if (!texture.assign(w, h, std::move(pixels))) {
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
