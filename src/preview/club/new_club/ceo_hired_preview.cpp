// The hiring news with its photo: the shot the presentation takes, here of the scene the founded
// club stands in.

#include "base/ui/gui_type.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/world/camera.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"
#include "view/camera/take_camera_shot.h"

namespace vantaro {
namespace {

void takeHiringShot() {
    engine::Camera* scene = nullptr;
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
    shot->TakeShot();
    engine::destroy(object);
}

const ScreenPreview kCeoHiredPreview{
    ui::GUIType::CEO_CEO_HIRED,
    [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        takeHiringShot();
        manager.ShowGUI(type.type);
    }};

}  // namespace
}  // namespace vantaro
