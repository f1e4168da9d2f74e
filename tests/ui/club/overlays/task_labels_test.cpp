#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "overlay_fixture.h"

namespace {

class TaskLabelsTest : public OverlayTest {};

TEST_F(TaskLabelsTest, AHolderSitsAtItsAnchorsViewportPointTimesTheCanvasSize) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    // Before it is shown nothing is placed.
    labels->lateUpdate();
    EXPECT_EQ(labels->iniciativaRect.get(), nullptr);
    labels->ShowData();
    EXPECT_FLOAT_EQ(labels->canvasX, 1920);
    EXPECT_FLOAT_EQ(labels->canvasY, 1080);

    auto* cameraObject = engine::GameObject::create("House Camera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setPixelSize(1920, 1080);
    labels->Cam = engine::Ref<engine::Camera>(camera);
    // A quarter across and half way down at ten units ahead.
    const float halfWidth = 10 * std::tan(30.0f * 3.14159265f / 180) * 1920 / 1080;
    auto* anchor = engine::GameObject::create("CanvasAnchor");
    anchor->transform().localPosition = engine::Vec3(-halfWidth / 2, 0, 10);
    labels->iniciativaGO = &anchor->transform();
    labels->lateUpdate();
    EXPECT_NEAR(labels->iniciativaRect->anchoredPosition.x, 480, 0.5f);
    EXPECT_NEAR(labels->iniciativaRect->anchoredPosition.y, 540, 0.5f);
}

TEST_F(TaskLabelsTest, ALabelPartlyInSightIsMovedWhollyOnScreenAndOneOutOfSightStaysOut) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    auto* camera = engine::GameObject::create("House Camera")->addComponent<engine::Camera>();
    camera->setPixelSize(1920, 1080);
    labels->Cam = engine::Ref<engine::Camera>(camera);
    const float halfWidth = 10 * std::tan(30.0f * 3.14159265f / 180) * 1920 / 1080;
    auto* anchor = engine::GameObject::create("CanvasAnchor");
    labels->iniciativaGO = &anchor->transform();
    // The room's label shown, as its room shows it.
    labels->iniciativaRect->gameObject()
        .transform()
        .find("Initiative/Context")
        ->gameObject()
        .setActive(true);
    const float labelWidth =
        engine::ui::preferredSizeOf(labels->iniciativaRect->gameObject(), 1920).x;
    ASSERT_GT(labelWidth, 0);
    struct Case {
        float across;  // the anchor's viewport x
        float x;       // where the holder is placed
    };
    // At the right edge the label's half that would run off comes back, with 8 units to spare;
    // a room well out of sight keeps its label out.
    for (const Case& c : {Case{0.99f, 1920 - labelWidth / 2 - 8}, Case{1.5f, 1.5f * 1920}}) {
        SCOPED_TRACE(c.across);
        anchor->transform().localPosition = engine::Vec3((c.across - 0.5f) * 2 * halfWidth, 0, 10);
        labels->lateUpdate();
        EXPECT_NEAR(labels->iniciativaRect->anchoredPosition.x, c.x, 0.5f);
        EXPECT_NEAR(labels->iniciativaRect->anchoredPosition.y, 540, 0.5f);
    }
}

}  // namespace
