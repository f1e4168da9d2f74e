// Which light a camera's view is lit by.

#include "engine/world/world_gather.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine_fixture.h"

namespace {

class WorldGatherTest : public EngineTest {
  protected:
    static engine::Light* light(const char* name, engine::Transform* parent, float intensity) {
        engine::GameObject* object = engine::GameObject::create(name);
        if (parent) object->transform().setParent(parent, false);
        auto* made = object->addComponent<engine::Light>();
        made->intensity = intensity;
        return made;
    }
    static engine::Camera* camera(const char* name) {
        return engine::GameObject::create(name)->addComponent<engine::Camera>();
    }
    static float litBy(const engine::Camera& camera) {
        engine::render::WorldFrame frame;
        engine::gatherWorld(camera, frame);
        return frame.hasLight ? frame.lightColor.r : -1;
    }
};

// A light below a camera is that camera's own: it lights that view instead of the world's
// light, and no other view; switched off, the world's light is back.
TEST_F(WorldGatherTest, ACamerasOwnLightShinesForItAlone) {
    engine::Camera* portrait = camera("portrait");
    engine::Light* key = light("key", &portrait->transform(), 0.7f);
    engine::Camera* house = camera("house");
    EXPECT_FLOAT_EQ(litBy(*house), -1);
    light("sun", nullptr, 0.4f);
    EXPECT_FLOAT_EQ(litBy(*portrait), 0.7f);
    EXPECT_FLOAT_EQ(litBy(*house), 0.4f);
    key->setEnabled(false);
    EXPECT_FLOAT_EQ(litBy(*portrait), 0.4f);
}

// A still mesh is baked once and kept; moving its object, or giving its filter another mesh,
// draws it where and as it is now.
TEST_F(WorldGatherTest, AKeptMeshFollowsItsObjectAndItsFilter) {
    engine::Camera* view = camera("view");
    view->transform().localPosition = {0, 0, -5};
    engine::GameObject* box = engine::GameObject::create("box");
    auto* filter = box->addComponent<engine::MeshFilter>();
    filter->mesh = engine::createPrimitiveMesh({engine::PrimitiveShape::Box, {1, 1, 1}});
    box->addComponent<engine::MeshRenderer>();
    auto highest = [&] {
        engine::render::WorldFrame frame;
        engine::gatherWorld(*view, frame);
        float top = -1e9f;
        for (const auto& vertex : frame.vertices)
            top = std::max(top, vertex.y);
        return frame.vertices.empty() ? -1e9f : top;
    };
    EXPECT_FLOAT_EQ(highest(), 0.5f);
    EXPECT_FLOAT_EQ(highest(), 0.5f) << "drawn the same from what was kept";
    box->transform().localPosition = {0, 1, 0};
    EXPECT_FLOAT_EQ(highest(), 1.5f);
    filter->mesh = engine::createPrimitiveMesh({engine::PrimitiveShape::Box, {1, 2, 1}});
    EXPECT_FLOAT_EQ(highest(), 2.0f);
}

}  // namespace
