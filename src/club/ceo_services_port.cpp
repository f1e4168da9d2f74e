#include "club/ceo_services_port.h"

#include <string>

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
std::pair<engine::Vec3, engine::Quat> NotBuiltCeoServicesPort::mainCameraPose() {
    notBuilt("GameMode_CameraManager.MainCamera");
    return {};
}
void NotBuiltCeoServicesPort::setMainCameraEnabled(bool) {
    notBuilt("GameMode_CameraManager.MainCamera");
}
void NotBuiltCeoServicesPort::setScreenCameraEnabled(bool) {
    notBuilt("GameMode_CameraManager.GUICamera");
}
void NotBuiltCeoServicesPort::showPhotocallLoading() {
    notBuilt("LoadingPhotocall.Show");
}
void NotBuiltCeoServicesPort::hidePhotocallLoading() {
    notBuilt("LoadingPhotocall.Hide");
}
void NotBuiltCeoServicesPort::generateAllTeamsPhotos() {
    notBuilt("Photocall.generateAllTeamsPhotos");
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
