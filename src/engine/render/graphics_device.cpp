#include "engine/render/graphics_device.h"

#include "engine/render/gl_api.h"

namespace engine::render {

namespace {

GraphicsDevice& stored() {
    static GraphicsDevice device;
    return device;
}

std::string glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A lost context keeps answering with an error, so the flags are read a few times at most.
void clearErrors() {
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Dedicated video memory in kilobytes, told only by drivers with GL_NVX_gpu_memory_info.
constexpr GLenum kDedicatedVideoMemoryNvx = 0x9047;

}  // namespace

const GraphicsDevice& graphicsDevice() {
    return stored();
}

void setGraphicsDevice(GraphicsDevice device) {
    stored() = std::move(device);
}

GraphicsDevice readGraphicsDevice() {
    GraphicsDevice device;
    device.renderer = glText(GL_RENDERER);
    device.vendor = glText(GL_VENDOR);
    device.version = glText(GL_VERSION);
    GLint kilobytes = 0;
    glGetIntegerv(kDedicatedVideoMemoryNvx, &kilobytes);
    // A driver without the extension refuses the name; that error is ours to clear.
    if (glGetError() == GL_NO_ERROR && kilobytes > 0) device.memoryMegabytes = kilobytes / 1024;
    clearErrors();
    return device;
}

}  // namespace engine::render
