#include "engine/render/graphics_device.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_backend.h"

namespace {

// The drawing context names its device once it is made, and asking leaves no GL error that
// would fail the frames after.
TEST(GraphicsDevice, TheHeadlessContextNamesItsRenderer) {
    engine::Log::setConsoleEnabled(false);
    engine::render::setGraphicsDevice({});
    auto backend = engine::HeadlessBackend::create(16, 16);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
    const engine::render::GraphicsDevice& device = engine::render::graphicsDevice();
    EXPECT_FALSE(device.renderer.empty());
    EXPECT_FALSE(device.vendor.empty());
    EXPECT_NE(device.version.find('.'), std::string::npos) << device.version;
    engine::Texture frame;
    EXPECT_TRUE(backend->capture(frame));
}

}  // namespace
