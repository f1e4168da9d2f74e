/*
 * Checks rays from the camera and casts against box and sphere colliders. The fixture makes
 * cameras with a view of 200 by 100 pixels and boxes at a given place and layer. No frame is run
 * in these tests: changes to transforms, colliders and objects must show in the very next ray or
 * cast.
 */
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/physics/collider.h"
#include "engine/world/camera.h"

using namespace engine;

class RayCastTest : public EngineTest {
  protected:
    Camera* camera(bool orthographic = false) {
        auto* c = GameObject::create("Camera")->addComponent<Camera>();
        c->orthographic = orthographic;
        c->setPixelSize(200, 100);
        return c;
    }
    // The box keeps its default size of one unit, so its faces lie half a unit from the position;
    // the distances expected below rest on that.
    BoxCollider* box(const char* name, Vec3 position, int layer = 0) {
        auto* object = GameObject::create(name);
        object->transform().localPosition = position;
        object->layer = layer;
        return object->addComponent<BoxCollider>();
    }
};

TEST_F(RayCastTest, ScreenPointRaysRunThroughTheirPixel) {
    Camera* view = camera();
    // The angle is the vertical one: 90 degrees leaves 45 on either side of the centre, which the
    // top edge check uses.
    view->fieldOfView = 90;
    Ray centre = view->ScreenPointToRay({100, 50});
    EXPECT_NEAR(centre.direction.z, 1, 1e-5f);
    // The ray starts on the near plane, not at the camera itself.
    EXPECT_NEAR(centre.origin.z, view->nearClipPlane, 1e-5f);
    // Top edge at 45 degrees up; pixel rows grow downwards.
    Ray top = view->ScreenPointToRay({100, 0});
    EXPECT_NEAR(top.direction.y, top.direction.z, 1e-5f);
    EXPECT_GT(top.direction.y, 0);
    // Turned to look along +x.
    view->transform().localRotation = Quat::euler(0, 90, 0);
    EXPECT_NEAR(view->ScreenPointToRay({100, 50}).direction.x, 1, 1e-5f);

    Camera* flat = camera(true);
    flat->orthographicSize = 5;
    Ray corner = flat->ScreenPointToRay({0, 0});
    // The half height of 5 times the aspect of 200 / 100 gives a half width of 10, and pixel (0,
    // 0) is the top left corner.
    EXPECT_NEAR(corner.origin.x, -10, 1e-4f);  // aspect 2
    EXPECT_NEAR(corner.origin.y, 5, 1e-4f);
    EXPECT_NEAR(corner.direction.z, 1, 1e-5f);
}

TEST_F(RayCastTest, TheClosestHitWithinTheDistanceOnTheMaskWins) {
    BoxCollider* near = box("Near", {0, 0, 10}, 3);
    BoxCollider* far = box("Far", {0, 0, 20}, 0);
    Ray ray{{0, 0, 0}, {0, 0, 1}};

    auto hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The near face of the box centred at 10 is at 10 - 0.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);
    // The normal points out of the face, back towards the start of the ray.
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

    // The mask holds layer 0 alone, while the nearer box is on layer 3.
    hit = Physics::Raycast(ray, 100, Physics::layerBit(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far) << "a layer off the mask lets the ray through";
    // A reach of 9 ends half a unit short of the first face.
    EXPECT_FALSE(Physics::Raycast(ray, 9));
    near->gameObject().setActive(false);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, far);
    // The ray starts at the centre of the far box, and the near one is switched off, so nothing
    // else could be hit.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 20}, {0, 0, 1}}, 100)) << "from inside: no hit";
}

TEST_F(RayCastTest, ShapesFollowTheirObjectsTurnAndScale) {
    BoxCollider* turned = box("Turned", {0, 0, 10});
    turned->size = {4, 1, 1};
    turned->transform().localRotation = Quat::euler(0, 90, 0);  // long side along z
    auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    // The turned box reaches 4 / 2 = 2 units towards the ray, so the hit is at 10 - 2. Without the
    // turn it would be at 9.5.
    EXPECT_NEAR(hit->distance, 8, 1e-4f);

    auto* ball = GameObject::create("Ball");
    ball->transform().localPosition = {5, 0, 0};
    ball->transform().localScale = {2, 2, 2};
    // The scale doubles the radius to 2, which puts the hit at x = 5 - 2 = 3 and lets a ray at
    // height 3 pass.
    ball->addComponent<SphereCollider>()->radius = 1;
    hit = Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 3, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{0, 3, 0}, {1, 0, 0}}, 100)) << "passes above the ball";
}

// The colliders a ray looks at are kept between casts: each change between two casts must
// still reach the next one.
TEST_F(RayCastTest, ACastSeesEveryColliderChangeSinceTheLastCast) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    BoxCollider* far = box("Far", {0, 0, 20});
    ASSERT_EQ(Physics::Raycast(ray, 100)->collider, far);

    BoxCollider* near = box("Near", {0, 0, 10});
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, near) << "a collider made since";
    near->setEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, far) << "a collider switched off";
    near->setEnabled(true);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, near) << "switched on again";
    auto* added = GameObject::create("Added");
    added->transform().localPosition = {0, 0, 5};
    BoxCollider* later = added->addComponent<BoxCollider>();
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, later) << "a collider added to an object";
    // This destroys at once; a plain destroy would wait for the end of a frame, and none runs
    // here.
    destroyImmediate(added);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, near) << "its object destroyed";
    near->gameObject().setActive(false);
    far->gameObject().setActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100)) << "every object switched off";
}
