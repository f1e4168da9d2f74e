#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "engine/world/highlighter.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/sample_content.h"
#include "world/world_fixture.h"

namespace {

// Pixels near pure white.
int whitePixels(const engine::Texture& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            engine::Rgba8 p = image.pixel(x, y);
            count += p.r > 240 && p.g > 240 && p.b > 240;
        }
    return count;
}

TEST_F(WorldDrawingTest, ASwitchedOnHighlighterDrawsARimAroundItsMesh) {
    start(320, 200);
    engine::SampleRoom room = engine::buildSampleRoom();
    rt().frame();
    engine::Texture before;
    ASSERT_TRUE(backend->capture(before));
    auto* renderer = room.table->getComponentInChildren<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    auto* highlighter = renderer->gameObject().addComponent<engine::Highlighter>();
    highlighter->width = 0.1f;
    highlighter->ConstantOn(engine::Color::white());
    rt().frame();
    engine::Texture lit;
    ASSERT_TRUE(backend->capture(lit));
    EXPECT_GT(whitePixels(lit), whitePixels(before) + 50);
    // A rim, not a cover: where the table stands, the table still shows.
    engine::Vec3 middle = room.camera->WorldToViewportPoint(renderer->worldBounds().center);
    const int x = static_cast<int>(middle.x * 320), y = static_cast<int>((1 - middle.y) * 200);
    EXPECT_EQ(lit.pixel(x, y), before.pixel(x, y));
    highlighter->Off();
    rt().frame();
    engine::Texture off;
    ASSERT_TRUE(backend->capture(off));
    EXPECT_EQ(whitePixels(off), whitePixels(before));
}

// A second table, tipped over halfway between the camera and the first, hides it: the first
// one's rim shows through it only when see-through and the blocker is no occluder.
TEST_F(WorldDrawingTest, ASeeThroughRimShowsThroughAllButOccluders) {
    auto rimPixels = [&](bool seeThrough, bool blockerOccludes) {
        start(320, 200);
        engine::SampleRoom room = engine::buildSampleRoom();
        auto* renderer = room.table->getComponentInChildren<engine::Renderer>();
        engine::GameObject* blocker = engine::buildTable();
        const engine::Vec3 eye = room.camera->transform().position();
        const engine::Vec3 centre = renderer->worldBounds().center;
        const engine::Vec3 halfway = eye + (centre - eye) * 0.5f;
        // Tipped over, its top a panel facing the camera.
        blocker->transform().localRotation = engine::Quat::euler(-72, 0, 0);
        blocker->transform().localScale = engine::Vec3::one() * 1.5f;
        blocker->transform().setPosition(halfway);
        auto* blockerRenderer = blocker->getComponentInChildren<engine::Renderer>();
        // Its middle, not its feet, on the line of sight.
        blocker->transform().setPosition(halfway + halfway - blockerRenderer->worldBounds().center);
        blockerRenderer->gameObject().addComponent<engine::Highlighter>()->occluder =
            blockerOccludes;
        auto* highlighter = renderer->gameObject().addComponent<engine::Highlighter>();
        highlighter->width = 0.1f;
        highlighter->seeThrough = seeThrough;
        highlighter->ConstantOn(engine::Color::white());
        rt().frame();
        const int white = whitePixels(frame());
        TearDown();
        SetUp();
        return white;
    };
    const int depthTested = rimPixels(false, false);
    EXPECT_GT(rimPixels(true, false), depthTested + 50) << "the rim shows through the blocker";
    EXPECT_NEAR(rimPixels(true, true), depthTested, 5) << "an occluder hides it as depth does";
}

}  // namespace
