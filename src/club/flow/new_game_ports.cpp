#include "club/flow/new_game_ports.h"

namespace club {

void NotBuiltNewGamePort::setCinematicType(CEOCinematicType) {
    base::notBuilt("CEOCinematicPresentationsController.cinematicType");
}
bool NotBuiltNewGamePort::hasMainCamera() {
    base::notBuilt("GameMode_CameraManager.MainCamera");
    return false;
}
void NotBuiltNewGamePort::moveCameraTo(engine::Transform*, bool) {
    base::notBuilt("GameMode_CameraManager.MoveManCameraTo");
}
void NotBuiltNewGamePort::cameraDefaultLocation(bool) {
    base::notBuilt("GameMode_CameraManager.DefaultLocation");
}
engine::Transform* NotBuiltNewGamePort::spawnGenericCustomizer(int, engine::Transform&) {
    base::notBuilt("GameMode_SpawnerManager.SpawnGenericCustomizer");
    return nullptr;
}
engine::Transform* NotBuiltNewGamePort::playerSpawnPoint() {
    base::notBuilt("GameMode_SpawnerManager.CalculatePlayerSpawnPoint");
    return nullptr;
}
std::shared_ptr<characters::Customizer> NotBuiltNewGamePort::customizerOf(engine::Transform&) {
    base::notBuilt("Customizer");
    return nullptr;
}
std::vector<engine::GameObject*> NotBuiltNewGamePort::findMirrors() {
    base::notBuilt("MirrorEffect");
    return {};
}
void NotBuiltNewGamePort::prepareMirror(engine::GameObject&) {
    base::notBuilt("MirrorEffect.Prepare");
}
void NotBuiltNewGamePort::releaseMirror(engine::GameObject&) {
    base::notBuilt("MirrorEffect.Release");
}

}  // namespace club
