#include "club/ceo_services_port.h"

#include <string>

#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<CeoServicesPort>& installed() {
    static std::shared_ptr<CeoServicesPort> port = std::make_shared<NotBuiltCeoServicesPort>();
    return port;
}

}  // namespace

void NotBuiltCeoServicesPort::refreshSpecialCharacterBonus() {
    notBuilt("UICEOHUD.RefreshSpecialCharacterBonus");
}
namespace {

core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

void switchCamera(core::CameraHolder* holder, bool enabled) {
    if (!holder) return;
    if (enabled)
        holder->EnableCamera();
    else
        holder->DisableCamera();
}

}  // namespace

std::pair<engine::Vec3, engine::Quat> NotBuiltCeoServicesPort::mainCameraPose() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* man = cameras ? cameras->MainCamera() : nullptr;
    if (!man) return {};
    return {man->transform().position(), man->transform().rotation()};
}
void NotBuiltCeoServicesPort::setMainCameraEnabled(bool enabled) {
    core::GameMode_CameraManager* cameras = cameraManager();
    switchCamera(cameras ? cameras->MainCamera() : nullptr, enabled);
}
void NotBuiltCeoServicesPort::setScreenCameraEnabled(bool enabled) {
    core::GameMode_CameraManager* cameras = cameraManager();
    switchCamera(cameras ? cameras->GUICamera() : nullptr, enabled);
}
void NotBuiltCeoServicesPort::showPhotocallLoading() {
    notBuilt("LoadingPhotocall.Show");
}
void NotBuiltCeoServicesPort::hidePhotocallLoading() {
    notBuilt("LoadingPhotocall.Hide");
}
void NotBuiltCeoServicesPort::fillWardrobeLoader() {
    notBuilt("UICharacterCreator_NPCDataLoader.FillData");
}

CeoServicesPort& ceoServicesPort() {
    return *installed();
}

void installCeoServicesPort(std::shared_ptr<CeoServicesPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltCeoServicesPort>();
}

}  // namespace club
