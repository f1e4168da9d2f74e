/*
 * Answers the outlines' questions from the game mode and the input layer, and works out which
 * outline the pointer is on. Without a game mode, registration and the load and camera questions
 * answer false. OutlineHover finds at most one outline per update through outlineOf and compares
 * it with the last one to choose between the enter, over and exit steps.
 */
#include "view/outline/outline_world.h"

#include "base/house/game_prop_base.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/world/camera.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"

namespace view {

namespace {

core::GameMode_CameraManager* cameras() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->CameraManager() : nullptr;
}

}  // namespace

OutlineObject* outlineOf(engine::GameObject& object) {
    if (auto* own = object.getComponentInParent<OutlineObject>()) return own;
    auto* prop = object.getComponentInParent<house::GamePropBase>();
    // Null when there is neither an outline nor a prop, so callers must check the result.
    return prop ? prop->GetOutline() : nullptr;
}

bool GameOutlineWorld::registerOutline(OutlineObject& outline) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    // False tells the caller that the outline has not been registered.
    if (!mode) return false;
    mode->RegisterOutline(&outline);
    return true;
}

bool GameOutlineWorld::objectsLoaded() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode && mode->ObjectsLoaded();
}

bool GameOutlineWorld::hasCameraManager() {
    return cameras() != nullptr;
}

bool GameOutlineWorld::cameraManagerLocked() {
    core::GameMode_CameraManager* manager = cameras();
    return manager && manager->CameraLocked();
}

bool GameOutlineWorld::activeCamera() {
    core::GameMode_CameraManager* manager = cameras();
    return manager && manager->ActiveCamera();
}

bool GameOutlineWorld::peopleWaitingOutside() {
    // The input port is asked only when GMCEO::Get() gives a mode.
    return core::GMCEO::Get() && base::port<input::InputPlayerPort>().PlayerWaitingOutside();
}

bool GameOutlineWorld::gamepadControlled() {
    return input::InputEventManager::IsGamePadControlled();
}

bool OutlineCameraLock::CameraLocked(engine::GameObject& object) {
    // Looks on the object itself and not on its parents, unlike outlineOf.
    auto* outline = object.getComponent<OutlineObject>();
    return outline && outline->CameraLocked();
}

void OutlineHover::update() {
    // Stays null with no camera, no mouse, a touch or no hit, so an outline hovered until now
    // still gets its exit below.
    OutlineObject* under = nullptr;
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (camera && engine::Input::mousePresent() && engine::Input::touchCount() == 0) {
        engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
        if (auto hit = engine::Physics::Raycast(ray, input::InputManager::kClickDistance))
            if (hit->collider) under = outlineOf(hit->collider->gameObject());
    }
    OutlineObject* before = hovered_.get();
    // The exit goes out before the new enter. Moving from one outline to another sends exit to the
    // first, then enter to the second; staying on one sends over.
    if (before && before != under) before->OnPointerExit();
    if (under && under != before)
        under->OnPointerEnter();
    else if (under)
        under->OnPointerOver();
    hovered_ = engine::Ref<OutlineObject>(under);
}

}  // namespace view
