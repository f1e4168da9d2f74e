/*
 * Collects a rig's camera, mover and free camera on awake, through the camera rig port for the
 * last two, then switches them as a unit. The free camera event is listened to only between
 * EnableCamera and the next disable or destroy, so a rig that is switched off ignores it.
 */
#include "core/camera/camera_holder.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "core/camera/camera_rig_port.h"
#include "engine/world/camera.h"

namespace core {

void CameraHolder::awake() {
    cameraMoveCommon = base::port<core::CameraRigPort>().moverOf(gameObject());
    myCamera =
        engine::Ref<engine::Camera>(gameObject().getComponentInChildren<engine::Camera>(true));
    freeCamera = engine::Ref<engine::Component>(
        base::port<core::CameraRigPort>().freeCameraOf(gameObject()));
    // The free camera starts off, so the mover has the rig until an event asks otherwise.
    if (engine::Component* free = freeCamera.get()) free->setEnabled(false);
}

void CameraHolder::onDisable() {
    stopListening();
}

void CameraHolder::onDestroy() {
    stopListening();
}

void CameraHolder::stopListening() {
    GameMode_EventManager::RemoveListener<club::CEOToggleFreeCamEvent>(
        this, &CameraHolder::ToggleFreeCam);
}

void CameraHolder::EnableCamera() {
    gameObject().setActive(true);
    if (engine::Camera* camera = myCamera.get()) camera->setEnabled(true);
    // Registered exactly once, however often the camera is enabled.
    stopListening();
    GameMode_EventManager::AddListener<club::CEOToggleFreeCamEvent>(this,
                                                                    &CameraHolder::ToggleFreeCam);
}

void CameraHolder::DisableCamera() {
    gameObject().setActive(false);
    if (engine::Camera* camera = myCamera.get()) camera->setEnabled(false);
    stopListening();
}

void CameraHolder::ToggleFreeCam(club::CEOToggleFreeCamEvent& e) {
    // Mover and free camera are opposites: active true stops the mover, active false starts it
    // again.
    if (cameraMoveCommon)
        base::port<core::CameraRigPort>().setMoverEnabled(*cameraMoveCommon, !e.active);
    engine::Component* free = freeCamera.get();
    // Without a free camera the pose is neither saved nor restored.
    if (!free) return;
    free->setEnabled(e.active);
    if (e.active) {
        oldPosition = transform().position();
        oldRotation = transform().rotation();
    } else {
        // Puts the holder back where it stood at switch-on, undoing any travel in between.
        transform().setPosition(oldPosition);
        transform().setRotation(oldRotation);
    }
}

}  // namespace core
