#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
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

}  // namespace
