/*
 * Plays a prompter's cinematic from prefabs spawned on the spot, then puts cameras, sound and
 * player back. Init swaps the music, informs the player, spawns the items, switches off the
 * scene's cameras if a spawned one takes over, and waits for the duration. EndAndClear undoes
 * this, and Init turns the GUI camera on two frames later. spawnedObjects and the saved camera
 * pose and ambient carry state from one to the other.
 */
#include <memory>

#include "base/events/base_event.h"
#include "base/util/extensions.h"
#include "core/camera/camera_holder.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "view/cinematics/cinematic_cameras.h"
#include "view/cinematics/prompter.h"

namespace view {

namespace {

using Intro = PrompterAction::CinematicIntro;

core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

void tellPlayer(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (mode && mode->Player()) mode->Player()->ManageEvent(event);
}

}  // namespace

engine::Routine Intro::Init() {
    // When it cannot be played, nothing is spawned and onCinematicEnd is not called.
    if (!CanBePlayed()) co_return;
    core::SoundManager* sound = core::SoundManager::Instance();
    if (overrideSceneMusic && sound) {
        // Saved before the override below; null when the scene has no base ambient, and
        // EndAndClear then sets null again.
        originalAmbient = sound->sceneBaseAmbient ? sound->sceneBaseAmbient->clip : nullptr;
        sound->ActivateSecondaryMusic(cinematicSpecialMusic);
        sound->SetDefaultAmbient(cinematicSpecialAmbient);
    }
    tellPlayer(std::make_shared<PrompterCinematicEvent>());

    spawnedObjects.clear();
    for (const CinematicItem& item : items) {
        if (item.prefab.empty()) continue;
        auto* copy = core::Extensions::CheckAndSpawn<engine::Transform>(item.prefab, item.prefab,
                                                                        item.StartPosition);
        if (!copy) continue;
        if (auto* animator = copy->gameObject().getComponent<engine::Animator>();
            animator && item.animationController)
            animator->setController(item.animationController);
        spawnedObjects.emplace_back(&copy->gameObject());
    }

    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // The pose is recorded before the main camera is switched off; EndAndClear falls back on it.
    if (engine::Camera* main = engine::Camera::main()) {
        originPosCamera = main->transform().position();
        originRotCamera = main->transform().rotation();
    }
    core::GameMode_CameraManager* cameras = cameraManager();
    // Without an active camera among the spawned items the scene's own cameras stay on, so there
    // is still a view.
    if (GetSpawnedActiveCamera() && cameras) {
        setHolderOn(cameras->MainCamera(), false);
        setHolderOn(cameras->GUICamera(), false);
    }
    co_await engine::seconds(cinematicDuration);
    EndAndClear();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (core::GameMode_CameraManager* after = cameraManager())
        setHolderOn(after->GUICamera(), true);
}

// Order matters here: the cinematic camera is looked up while the spawned objects still exist, and
// the callback comes last, after sound and player are restored.
void Intro::EndAndClear() {
    core::GameMode_CameraManager* cameras = cameraManager();
    if (cameras) setHolderOn(cameras->MainCamera(), true);

    engine::GameObject* helper =
        engine::GameObject::create("Code_Cinematic_animation_camera_helper");
    helper->transform().setPosition(originPosCamera);
    helper->transform().setRotation(originRotCamera);
    auto setup = std::make_shared<core::CameraSetup>();
    setup->targetTransform = std::make_shared<core::TransformCopy>(helper->transform());
    setup->followTarget = false;
    setup->lookAtTarget = false;
    setup->targetType = core::CameraTargetType::CUSTOM;

    if (cameras) {
        // The camera man goes to the cinematic camera's parent when there is one; otherwise to the
        // helper at the saved pose.
        engine::Camera* cinematicCamera = GetSpawnedActiveCamera();
        engine::Transform* parent =
            cinematicCamera ? cinematicCamera->transform().parent() : nullptr;
        if (parent)
            cameras->MoveManCameraTo(std::make_shared<core::TransformCopy>(*parent), false);
        else
            cameras->MoveManCameraTo(setup, false);
    }

    for (engine::Ref<engine::GameObject>& spawned : spawnedObjects)
        if (spawned) engine::destroy(spawned.get());

    core::SoundManager* sound = core::SoundManager::Instance();
    if (overrideSceneMusic && sound) {
        sound->SetDefaultMusic();
        sound->SetDefaultAmbient(originalAmbient);
    }
    tellPlayer(std::make_shared<core::StopTaskEvent>());
    if (onCinematicEnd) onCinematicEnd();
}

// Returns the first enabled camera in spawn order, skipping items already destroyed; null means
// the cinematic brings no camera of its own.
engine::Camera* Intro::GetSpawnedActiveCamera() const {
    for (const engine::Ref<engine::GameObject>& spawned : spawnedObjects) {
        if (!spawned) continue;
        for (engine::Camera* camera : spawned->getComponentsInChildren<engine::Camera>())
            if (camera && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace view
