/*
 * Gives the new-game states access to the running mode's camera manager and spawner, to a pawn's
 * customizer and to the scene's mirrors. Managers are fetched again on each call: without them the
 * camera moves do nothing and the queries return false or null. Customizer and mirrors are found
 * through objects and do not depend on a mode.
 */
#include "club/flow/new_game_ports.h"

#include "characters/animation/mirror_effect.h"
#include "characters/customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/runtime.h"

namespace club {

namespace {

core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

house::GameMode_SpawnerManager* spawner() {
    core::GameMode_Base* mode = core::GM::Get();
    // The mode hands out its spawner under a more general type; one that is not the house spawner
    // becomes null and counts as missing.
    return mode ? dynamic_cast<house::GameMode_SpawnerManager*>(mode->SpawnerManager()) : nullptr;
}

}  // namespace

bool SceneNewGamePort::hasMainCamera() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* man = cameras ? cameras->MainCamera() : nullptr;
    // A holder alone is not enough: its camera must be set as well.
    return man && man->myCamera;
}

void SceneNewGamePort::moveCameraTo(engine::Transform* anchor, bool lerp) {
    if (core::GameMode_CameraManager* cameras = cameraManager())
        cameras->MoveManCameraTo(anchor, lerp);
}

void SceneNewGamePort::cameraDefaultLocation(bool isInstant) {
    if (core::GameMode_CameraManager* cameras = cameraManager())
        cameras->DefaultLocation(isInstant);
}

// Null means either that there is no house spawner or that the spawner returned nothing, so the
// caller must test before using the pawn.
engine::Transform* SceneNewGamePort::spawnGenericCustomizer(int bioId, engine::Transform& anchor) {
    house::GameMode_SpawnerManager* houseSpawner = spawner();
    return houseSpawner ? houseSpawner->SpawnGenericCustomizer(bioId, &anchor) : nullptr;
}

engine::Transform* SceneNewGamePort::playerSpawnPoint() {
    house::GameMode_SpawnerManager* houseSpawner = spawner();
    return houseSpawner ? houseSpawner->CalculatePlayerSpawnPoint() : nullptr;
}

characters::Customizer* SceneNewGamePort::customizerOf(engine::Transform& pawn) {
    return pawn.gameObject().getComponentInChildren<characters::Customizer>(true);
}

// Returns the objects rather than the effects, so callers need not know the effect type. The
// pointers own nothing and do not keep a mirror alive.
std::vector<engine::GameObject*> SceneNewGamePort::findMirrors() {
    std::vector<engine::GameObject*> mirrors;
    for (characters::MirrorEffect* mirror :
         engine::Runtime::get().findObjectsOfType<characters::MirrorEffect>())
        mirrors.push_back(&mirror->gameObject());
    return mirrors;
}

// The effect is looked up again on the object, and one without a mirror effect is ignored, as in
// releaseMirror.
void SceneNewGamePort::prepareMirror(engine::GameObject& mirror) {
    if (auto* effect = mirror.getComponent<characters::MirrorEffect>()) effect->Prepare();
}

void SceneNewGamePort::releaseMirror(engine::GameObject& mirror) {
    if (auto* effect = mirror.getComponent<characters::MirrorEffect>()) effect->Release();
}

}  // namespace club
