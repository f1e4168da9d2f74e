/*
 * Reaches the cameras through the running game mode, looking up the camera manager again on each
 * call rather than keeping a pointer. A missing mode, manager or camera turns a switch into a
 * no-op.
 */
#include "club/club_cameras_port.h"

#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"

namespace club {
namespace {

core::GameMode_CameraManager* cameraManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

// Accepts null so that both setters can pass on a missing camera unchecked.
void switchCamera(core::CameraHolder* holder, bool enabled) {
    if (!holder) return;
    if (enabled)
        holder->EnableCamera();
    else
        holder->DisableCamera();
}

}  // namespace

std::pair<engine::Vec3, engine::Quat> GameModeClubCameras::mainCameraPose() {
    core::GameMode_CameraManager* cameras = cameraManager();
    core::CameraHolder* man = cameras ? cameras->MainCamera() : nullptr;
    // Gives a value-initialized pair, so callers can't tell a missing camera from a pose with
    // those same values.
    if (!man) return {};
    return {man->transform().position(), man->transform().rotation()};
}

void GameModeClubCameras::setMainCameraEnabled(bool enabled) {
    core::GameMode_CameraManager* cameras = cameraManager();
    switchCamera(cameras ? cameras->MainCamera() : nullptr, enabled);
}

void GameModeClubCameras::setScreenCameraEnabled(bool enabled) {
    core::GameMode_CameraManager* cameras = cameraManager();
    switchCamera(cameras ? cameras->GUICamera() : nullptr, enabled);
}

}  // namespace club
