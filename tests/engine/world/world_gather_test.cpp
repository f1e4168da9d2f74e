// Which light a camera's view is lit by.

#include "engine/world/world_gather.h"

#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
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

}  // namespace
