// What a camera sees follows every change to what its view is made of, asked again and again.

#include <functional>

#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "engine_fixture.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::Quat;
using engine::Vec3;

// The camera sits on a child of the rig, so its view also hangs on a transform it does not own,
// and moving the rig must reach it. The members are public because the lambdas in the table are no
// members of the fixture and reach them through the reference they are given.
class CameraViewTest : public EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        rig = engine::GameObject::create("rig");
        engine::GameObject* eye = engine::GameObject::create("eye");
        eye->transform().setParent(&rig->transform(), false);
        camera = eye->addComponent<Camera>();
        camera->setPixelSize(100, 100);
    }
    engine::GameObject* rig = nullptr;
    Camera* camera = nullptr;
};

// One step of a running story: apply acts on the camera as the earlier rows left it, so rows
// cannot be reordered or dropped without checking those after them. An empty apply asks about a
// new box under an unchanged view.
struct ViewChange {
    const char* name;
    std::function<void(CameraViewTest&)> apply;
    Vec3 boxAt;
    bool seen;
};

}  // namespace

TEST_F(CameraViewTest, WhatItSeesFollowsEachChangeToItsView) {
    // At depth 10, a 60 degree view has a half height of 10 * tan(30), about 5.8, and the square
    // picture has the same half width. A box at x 8 is therefore outside, until the 200 by 100
    // picture doubles the half width to about 11.5. At 10 degrees it is about 0.9, too little for
    // x 3.
    const std::vector<ViewChange> changes = {
        {"ahead", [](CameraViewTest&) {}, {0, 0, 10}, true},
        {"its parent moved away",
         [](CameraViewTest& t) {
             t.rig->transform().localPosition = {100, 0, 0};
         },
         {0, 0, 10},
         false},
        {"its parent moved back",
         [](CameraViewTest& t) { t.rig->transform().localPosition = {}; },
         {0, 0, 10},
         true},
        {"turned round",
         [](CameraViewTest& t) { t.camera->transform().localRotation = Quat::euler(0, 180, 0); },
         {0, 0, 10},
         false},
        {"turned back",
         [](CameraViewTest& t) { t.camera->transform().localRotation = {}; },
         {0, 0, 10},
         true},
        {"a near far plane",
         [](CameraViewTest& t) { t.camera->farClipPlane = 5; },
         {0, 0, 10},
         false},
        {"the far plane back",
         [](CameraViewTest& t) { t.camera->farClipPlane = 1000; },
         {0, 0, 10},
         true},
        {"to the side, a wide view", [](CameraViewTest&) {}, {3, 0, 10}, true},
        {"a narrow view", [](CameraViewTest& t) { t.camera->fieldOfView = 10; }, {3, 0, 10}, false},
        {"the wide view back",
         [](CameraViewTest& t) { t.camera->fieldOfView = 60; },
         {8, 0, 10},
         false},
        {"a wider picture",
         [](CameraViewTest& t) { t.camera->setPixelSize(200, 100); },
         {8, 0, 10},
         true},
        {"a small flat view",
         [](CameraViewTest& t) {
             t.camera->orthographic = true;
             t.camera->orthographicSize = 1;
         },
         {0, 3, 10},
         false},
        {"a larger flat view",
         [](CameraViewTest& t) { t.camera->orthographicSize = 5; },
         {0, 3, 10},
         true},
    };
    for (const ViewChange& change : changes) {
        SCOPED_TRACE(change.name);
        const Bounds box{change.boxAt, {0.5f, 0.5f, 0.5f}};
        // Asks once before the change, its answer unused, so that anything the camera keeps from
        // this question is out of date when the change comes.
        camera->sees(box, 0);
        change.apply(*this);
        EXPECT_EQ(camera->sees(box, 0), change.seen);
        // With nothing changed in between, the second answer must equal the first.
        EXPECT_EQ(camera->sees(box, 0), change.seen);
        EXPECT_EQ(Camera::anySees(box, 0), change.seen);
    }
}

// Any camera seeing the box is enough; a switched-off one sees nothing.
TEST_F(CameraViewTest, AnyEnabledCameraThatSeesTheBoxIsEnough) {
    const Bounds behind{{0, 0, -10}, {0.5f, 0.5f, 0.5f}};
    EXPECT_FALSE(Camera::anySees(behind, 0));
    auto* back = engine::GameObject::create("back")->addComponent<Camera>();
    // Half a turn about y points this camera along -z, at the box that the fixture's camera has
    // behind it.
    back->transform().localRotation = Quat::euler(0, 180, 0);
    EXPECT_TRUE(Camera::anySees(behind, 0));
    back->setEnabled(false);
    EXPECT_FALSE(Camera::anySees(behind, 0));
    back->setEnabled(true);
    // Clears bit 3 alone: layer 0 is still taken while layer 3 is not, though the box stands in
    // the same place.
    back->cullingMask = ~(1 << 3);
    EXPECT_TRUE(Camera::anySees(behind, 0));
    EXPECT_FALSE(Camera::anySees(behind, 3));
}
