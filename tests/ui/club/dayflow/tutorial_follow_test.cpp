#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/club/dayflow/ui_ceo_tutorial_follow.h"
#include "ui/framework/screen_fixture.h"

namespace {

// An element that follows a point of the world, seen by a camera at the origin looking along +z.
class TutorialFollowTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* eye = engine::GameObject::create("Eye");
        camera = eye->addComponent<engine::Camera>();
        camera->setPixelSize(1920, 1080);
        target = engine::GameObject::create("CanvasAnchor");
        auto* element = engine::GameObject::create("Follower");
        follower = element->addComponent<ui::UICEOTutorialFollow3DObject>();
        engine::Runtime::get().frame();
        follower->Cam = engine::Ref<engine::Camera>(camera);
        follower->targetTransform = engine::Ref<engine::GameObject>(target);
    }
    engine::ui::Vec2 placed() const { return follower->thisRect->anchoredPosition; }

    engine::Camera* camera = nullptr;
    engine::GameObject* target = nullptr;
    ui::UICEOTutorialFollow3DObject* follower = nullptr;
};

TEST_F(TutorialFollowTest, StartingOutsideAHouseFindsTheLabelsCanvasButNoRoom) {
    auto* alone =
        engine::GameObject::create("Alone")->addComponent<ui::UICEOTutorialFollow3DObject>();
    alone->selectedType = ui::UICEOTutorialFollow3DObject::TaskType::TRAINING;
    engine::Runtime::get().frame();
    ASSERT_TRUE(alone->thisRect);
    EXPECT_GT(alone->canvasX, 0.0f);
    EXPECT_GT(alone->canvasY, 0.0f);
    EXPECT_FALSE(alone->targetTransform);
}

TEST_F(TutorialFollowTest, TheElementSitsWhereTheCameraSeesItsTargetEveryFrame) {
    follower->canvasX = 1000;
    follower->canvasY = 500;
    target->transform().setPosition({0, 0, 10});
    engine::Runtime::get().frame();
    EXPECT_NEAR(placed().x, 500, 0.5f);
    EXPECT_NEAR(placed().y, 250, 0.5f);

    // Up and to the right of the view's middle: right of centre and, y growing down, above it.
    target->transform().setPosition({2, 2, 10});
    engine::Runtime::get().frame();
    EXPECT_GT(placed().x, 500);
    EXPECT_LT(placed().y, 250);

    // Without a target the element stays where it was.
    engine::ui::Vec2 before = placed();
    follower->targetTransform = nullptr;
    engine::Runtime::get().frame();
    EXPECT_EQ(placed().x, before.x);
    EXPECT_EQ(placed().y, before.y);
}

}  // namespace
