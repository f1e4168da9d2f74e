/*
 * Switches camera holders on and off for cinematics, looking the camera manager up on each call;
 * without a game mode, a manager or a holder the request does nothing.
 */
#include "view/cinematics/cinematic_cameras.h"

#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"

namespace view {

namespace {

// Null until a game mode with a camera manager exists, so callers must check.
core::GameMode_CameraManager* cameras() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

}  // namespace

void setHolderOn(core::CameraHolder* holder, bool on) {
    if (!holder) return;
    if (on)
        holder->EnableCamera();
    else
        holder->DisableCamera();
}

void setGuiCameraOn(bool on) {
    if (auto* manager = cameras()) setHolderOn(manager->GUICamera(), on);
}

void setActiveCameraOn(bool on) {
    if (auto* manager = cameras()) setHolderOn(manager->ActiveCamera(), on);
}

}  // namespace view
