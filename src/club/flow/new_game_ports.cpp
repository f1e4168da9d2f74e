#include "club/flow/new_game_ports.h"

#include "characters/pawn/pawn_locomotion_controller.h"
#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

core::PawnLocomotionController* pawnAt(engine::Transform& pawn) {
    auto* locomotion =
        pawn.gameObject().getComponentInChildren<core::PawnLocomotionController>(true);
    if (!locomotion) engine::Log::warning("No pawn locomotion on " + pawn.gameObject().name());
    return locomotion;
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
// The pawn's own operations, on the locomotion of the character at that transform.
void NotBuiltNewGamePort::disableNavMesh(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->DisableNavMesh();
}
void NotBuiltNewGamePort::enableNavMesh(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->EnableNavMesh();
}
void NotBuiltNewGamePort::warpTo(engine::Transform& pawn, engine::Transform* target) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->WarpTo(target);
}
void NotBuiltNewGamePort::stop(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->Stop(true);
}
void NotBuiltNewGamePort::toIdle(engine::Transform& pawn) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->ToIdle();
}
void NotBuiltNewGamePort::rotateDelta(engine::Transform& pawn, float degrees) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->RotateDelta(degrees);
}
void NotBuiltNewGamePort::setTrigger(engine::Transform& pawn, const std::string& name) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->SetTrigger(name);
}
void NotBuiltNewGamePort::resetTrigger(engine::Transform& pawn, const std::string& name) {
    if (auto* locomotion = pawnAt(pawn)) locomotion->ResetTrigger(name);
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
