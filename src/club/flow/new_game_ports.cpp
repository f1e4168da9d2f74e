#include "club/flow/new_game_ports.h"

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<NewGamePort>& installed() {
    static std::shared_ptr<NewGamePort> port = std::make_shared<NotBuiltNewGamePort>();
    return port;
}

}  // namespace

void NotBuiltNewGamePort::initCreatorTeam(bool) {
    notBuilt("UICEOCreatorTeam.Init");
}
void NotBuiltNewGamePort::setCinematicType(CEOCinematicType) {
    notBuilt("CEOCinematicPresentationsController.cinematicType");
}
bool NotBuiltNewGamePort::hasMainCamera() {
    notBuilt("GameMode_CameraManager.MainCamera");
    return false;
}
void NotBuiltNewGamePort::moveCameraTo(engine::Transform*, bool) {
    notBuilt("GameMode_CameraManager.MoveManCameraTo");
}
void NotBuiltNewGamePort::cameraDefaultLocation(bool) {
    notBuilt("GameMode_CameraManager.DefaultLocation");
}
engine::Transform* NotBuiltNewGamePort::spawnGenericCustomizer(int, engine::Transform&) {
    notBuilt("GameMode_SpawnerManager.SpawnGenericCustomizer");
    return nullptr;
}
engine::Transform* NotBuiltNewGamePort::playerSpawnPoint() {
    notBuilt("GameMode_SpawnerManager.CalculatePlayerSpawnPoint");
    return nullptr;
}
std::shared_ptr<Customizer> NotBuiltNewGamePort::customizerOf(engine::Transform&) {
    notBuilt("Customizer");
    return nullptr;
}
void NotBuiltNewGamePort::disableNavMesh(engine::Transform&) {
    notBuilt("PawnLocomotionController.DisableNavMesh");
}
void NotBuiltNewGamePort::enableNavMesh(engine::Transform&) {
    notBuilt("PawnLocomotionController.EnableNavMesh");
}
void NotBuiltNewGamePort::warpTo(engine::Transform&, engine::Transform*) {
    notBuilt("PawnLocomotionController.WarpTo");
}
void NotBuiltNewGamePort::stop(engine::Transform&) {
    notBuilt("PawnLocomotionController.Stop");
}
void NotBuiltNewGamePort::toIdle(engine::Transform&) {
    notBuilt("PawnLocomotionController.ToIdle");
}
void NotBuiltNewGamePort::rotateDelta(engine::Transform&, float) {
    notBuilt("PawnLocomotionController.RotateDelta");
}
void NotBuiltNewGamePort::setTrigger(engine::Transform&, const std::string&) {
    notBuilt("PawnLocomotionController.SetTrigger");
}
void NotBuiltNewGamePort::resetTrigger(engine::Transform&, const std::string&) {
    notBuilt("PawnLocomotionController.ResetTrigger");
}
std::vector<engine::GameObject*> NotBuiltNewGamePort::findMirrors() {
    notBuilt("MirrorEffect");
    return {};
}
void NotBuiltNewGamePort::prepareMirror(engine::GameObject&) {
    notBuilt("MirrorEffect.Prepare");
}
void NotBuiltNewGamePort::releaseMirror(engine::GameObject&) {
    notBuilt("MirrorEffect.Release");
}

NewGamePort& newGamePort() {
    return *installed();
}

void installNewGamePort(std::shared_ptr<NewGamePort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltNewGamePort>();
}

}  // namespace club
