/*
 * Forwards the game core's input calls to the static input managers, and answers the input layer's
 * camera questions from the current game mode. Mode, camera manager and camera holder are each
 * checked on the way, so a missing link gives null or false instead of a crash.
 */
#include "input/input_services.h"

#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/world/camera.h"
#include "input/input_manager.h"

namespace input {

namespace {

// Looked up afresh on each call, so no pointer to a past mode's cameras is kept.
core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

}  // namespace

void InputManagerPort::Init() {
    InputManager::Init();
}

void InputManagerPort::CleanRegisters() {
    InputManager::CleanRegisters();
}

void InputManagerPort::AddOnStart(const void* owner, std::function<void()> handler) {
    InputEventManager::AddOnStart(owner, std::move(handler));
}

void InputManagerPort::RemoveOnStart(const void* owner) {
    InputEventManager::RemoveOnStart(owner);
}

engine::Camera* CameraManagerInputPort::ActiveCamera() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* active = cameras ? cameras->ActiveCamera() : nullptr;
    return active ? active->myCamera.get() : nullptr;
}

bool CameraManagerInputPort::GUICameraActive() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* gui = cameras ? cameras->GUICamera() : nullptr;
    return gui && gui->gameObject().activeInHierarchy();
}

}  // namespace input
