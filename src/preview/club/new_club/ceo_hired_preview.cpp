// The hiring news with its photo: the shot the presentation takes, here of the scene the founded
// club stands in.

#include <cmath>

#include "base/ui/gui_type.h"
#include "characters/customizer.h"
#include "characters/photo_studio.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/world/camera.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"
#include "view/camera/take_camera_shot.h"

namespace vantaro {
namespace {

// A camera a few steps in front of the club's character, aimed at its chest: the photo shows
// the CEO as the presentation's stage camera does. Null without a character in the scene.
engine::GameObject* cameraFacingTheCeo() {
    characters::Customizer* ceo = nullptr;
    for (auto* looks : engine::Runtime::get().findObjectsOfType<characters::Customizer>())
        if (looks->gameObject().activeInHierarchy()) {
            ceo = looks;
            break;
        }
    if (!ceo) return nullptr;
    const engine::Transform& body = ceo->transform();
    const engine::Vec3 target = body.position() + engine::Vec3::up() * 1.0f;
    const engine::Vec3 at = body.position() + body.forward() * 4.2f + engine::Vec3::up() * 1.2f;
    const engine::Vec3 look = target - at;
    constexpr float kDegrees = 57.2957795f;
    const float yaw = std::atan2(look.x, look.z) * kDegrees;
    const float pitch = -std::atan2(look.y, std::hypot(look.x, look.z)) * kDegrees;
    engine::GameObject* object = engine::GameObject::create("Hiring Stage Camera");
    object->transform().setPosition(at);
    object->transform().setRotation(engine::Quat::euler(pitch, yaw, 0));
    auto* camera = object->addComponent<engine::Camera>();
    camera->fieldOfView = 30;
    camera->setEnabled(false);
    return object;
}

void takeHiringShot() {
    engine::GameObject* stage = cameraFacingTheCeo();
    engine::Camera* scene = stage ? stage->getComponent<engine::Camera>() : nullptr;
    if (!scene)
        for (auto* camera : engine::Runtime::get().findObjectsOfType<engine::Camera>(true))
            if (!camera->targetTexture) {
                scene = camera;
                break;
            }
    if (!scene) return;
    engine::GameObject* object = engine::GameObject::create("Hiring Shot");
    auto* shot = object->addComponent<view::TakeCameraShot>();
    shot->camera = engine::Ref<engine::Camera>(scene);
    shot->auxCamera = engine::Ref<engine::Camera>(object->addComponent<engine::Camera>());
    // The photographer's own light, as the portrait rig's camera has.
    characters::addKeyLight(*object);
    shot->TakeShot();
    engine::destroy(object);
    if (stage) engine::destroy(stage);
}

const ScreenPreview kCeoHiredPreview{
    ui::GUIType::CEO_CEO_HIRED,
    [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        takeHiringShot();
        manager.ShowGUI(type.type);
    }};

}  // namespace
}  // namespace vantaro
