/*
 * Keeps the state behind render textures: the count of live handles, the installed GPU service and
 * the active target. The target is held by a shared pointer, so it stays alive until another is
 * set or the runtime is reset. Reading it back goes through the service, and without a successful
 * read the texture still gets the right size.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/core/backend.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_hooks.h"
#include "engine/render/gpu_service.h"

namespace engine {
namespace {

int live = 0;
GpuService* service = nullptr;

std::shared_ptr<RenderTexture>& activeTarget() {
    static std::shared_ptr<RenderTexture> target;
    return target;
}

// A reset of the runtime draws into the screen again.
[[maybe_unused]] const bool kRuntimeHooks =
    runtime_hooks::added(nullptr, [] { RenderTexture::setActive(nullptr); });

// Rounds up to the next depth offered: 1 becomes 16, 17 becomes 24, and 25 or more becomes 32.
int roundDepth(int bits) {
    if (bits <= 0) return 0;
    if (bits <= 16) return 16;
    if (bits <= 24) return 24;
    return 32;
}

}  // namespace

GpuService* GpuService::current() {
    return service;
}

void GpuService::install(GpuService* next) {
    service = next;
}

void GpuService::uninstall(GpuService* old) {
    // A service that has already been replaced must not remove its successor when it is torn down
    // late.
    if (service == old) service = nullptr;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(roundDepth(depthBits)),
      format_(format) {
    ++live;
}

RenderTexture::~RenderTexture() {
    --live;
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, int depthBits,
                                                     RenderTextureFormat format) {
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits, format));
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return activeTarget();
}

void RenderTexture::setActive(std::shared_ptr<RenderTexture> target) {
    activeTarget() = std::move(target);
}

int RenderTexture::liveCount() {
    return live;
}

bool readActiveTarget(Texture& out, TextureFormat format) {
    const RenderTexture* target = activeTarget().get();
    bool read = false;
    // A null target stands for the window.
    if (GpuService* gpu = GpuService::current()) read = gpu->readTarget(target, out);
    if (!read) {
        if (target)
            out.reset(target->width(), target->height());
        else if (const Backend* backend = Runtime::get().backend())
            out.reset(backend->width(), backend->height());
        else
            out.reset(0, 0);
    }
    out.format = format;
    if (read && format == TextureFormat::RGB24) {
        // Alpha is the fourth byte of each pixel, so the loop visits 3, 7, 11 and so on.
        for (std::size_t i = 3; i < out.pixels().size(); i += 4)
            out.data()[i] = 255;
        out.markChanged();
    }
    return read;
}

}  // namespace engine
