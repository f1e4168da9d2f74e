#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, RGB24, Default };

// An image cameras draw into and interface images show. The handle is shared: the GPU memory
// behind it is freed once its last owner lets go, so a capture made every frame does not add up.
class RenderTexture {
  public:
    // Sizes below 1 count as 1; depth bits are 0, 16, 24 or 32 (others round up, at most 32).
    static std::shared_ptr<RenderTexture> create(
        int width, int height, int depthBits = 24,
        RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    RenderTextureFormat format() const { return format_; }
    // Sampling settings, kept as data.
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    WrapMode wrapMode = WrapMode::Clamp;
    bool useMipMap = false;

    // Grows each time something is drawn into it.
    std::uint64_t revision() const { return revision_; }
    void markDrawn() { ++revision_; }

    // The target read-backs read from; none: the window.
    static std::shared_ptr<RenderTexture> active();
    static void setActive(std::shared_ptr<RenderTexture> target);
    // Handles alive now.
    static int liveCount();

  private:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);
    int width_, height_, depthBits_;
    RenderTextureFormat format_;
    std::uint64_t revision_ = 0;
};

// Reads the active target (a render texture, or else the window's last frame) into `out`,
// resized to the target's size, top row first; `format` RGB24 reads alpha as opaque. Without
// drawing the texture gets the size, transparent black, and the answer is false.
bool readActiveTarget(Texture& out, TextureFormat format = TextureFormat::RGBA32);

}  // namespace engine
