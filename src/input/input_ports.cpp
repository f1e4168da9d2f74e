#include "input/input_ports.h"

#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/world/camera.h"

namespace input {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

std::shared_ptr<InputWorldPort>& worldPort() {
    static std::shared_ptr<InputWorldPort> port = std::make_shared<NotBuiltInputWorldPort>();
    return port;
}

std::shared_ptr<InputScreenPort>& screenPort() {
    static std::shared_ptr<InputScreenPort> port = std::make_shared<NotBuiltInputScreenPort>();
    return port;
}

}  // namespace

namespace {

core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

}  // namespace

engine::Camera* NotBuiltInputWorldPort::ActiveCamera() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* active = cameras ? cameras->ActiveCamera() : nullptr;
    return active ? active->myCamera.get() : nullptr;
}

bool NotBuiltInputWorldPort::GUICameraActive() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* gui = cameras ? cameras->GUICamera() : nullptr;
    return gui && gui->gameObject().activeInHierarchy();
}

bool NotBuiltInputWorldPort::CameraLocked(engine::GameObject&) {
    notBuilt("OutlineObject.CameraLocked");
    return false;
}

bool NotBuiltInputWorldPort::PlayerWaitingOutside() {
    notBuilt("CEOState_PeopleWaitingOutside.Name");
    return false;
}

bool NotBuiltInputScreenPort::LoadingIsOpen() {
    notBuilt("Loading.IsOpen");
    return false;
}

void NotBuiltInputScreenPort::ClearButtonCache() {
    notBuilt("GameMode_GUIManager.ClearCache");
}

namespace ports {
InputWorldPort& world() {
    return *worldPort();
}
InputScreenPort& screens() {
    return *screenPort();
}
void installWorld(std::shared_ptr<InputWorldPort> port) {
    worldPort() = port ? std::move(port) : std::make_shared<NotBuiltInputWorldPort>();
}
void installScreens(std::shared_ptr<InputScreenPort> port) {
    screenPort() = port ? std::move(port) : std::make_shared<NotBuiltInputScreenPort>();
}
}  // namespace ports

}  // namespace input
