// The rooms above the engine's core take part in the frame and in a reset of the runtime
// without the core naming them: input reads its events as each frame starts, and a reset puts
// input, the render target, the ambient light, the lightmaps and the immediate GUI back.

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/world/light.h"
#include "engine/world/lightmaps.h"
#include "engine_fixture.h"

namespace {

using RuntimeResetTest = EngineTest;

TEST_F(RuntimeResetTest, AFrameStartHandsInputTheEventsOfItsFrame) {
    engine::inject::key(engine::KeyCode::A, true);
    EXPECT_FALSE(engine::Input::getKey(engine::KeyCode::A));
    engine::Runtime::get().frame();
    EXPECT_TRUE(engine::Input::getKeyDown(engine::KeyCode::A));
}

TEST_F(RuntimeResetTest, AResetPutsTheRoomsAboveTheCoreBack) {
    engine::inject::key(engine::KeyCode::A, true);
    engine::Runtime::get().frame();
    engine::RenderTexture::setActive(engine::RenderTexture::create(8, 8));
    engine::RenderSettings::ambientIntensity = 3;
    engine::LightmapSettings::lightmaps.emplace_back();

    engine::Runtime::reset();

    EXPECT_FALSE(engine::Input::getKey(engine::KeyCode::A));
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity, 1);
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
}

}  // namespace
