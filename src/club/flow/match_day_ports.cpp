/*
 * Sends the manager camera to an object of the scene, by way of the camera anchor found with it if
 * there is one. Without a running mode or camera manager the call does nothing.
 */
#include "club/flow/match_day_ports.h"

#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/object.h"

namespace club {

void CameraManagerMatchDayPort::moveCameraTo(engine::GameObject& anchor) {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    if (!cameras) return;
    // One branch passes the anchor component itself, the other only a transform.
    if (auto* cameraAnchor = anchor.getComponentInChildren<core::CameraAnchor>())
        cameras->MoveManCameraTo(cameraAnchor, true);
    else
        cameras->MoveManCameraTo(&anchor.transform(), true);
}

}  // namespace club
