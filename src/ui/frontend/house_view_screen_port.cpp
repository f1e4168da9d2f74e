/*
 * Answers the house view from live objects looked up on each call: the camera flags through the
 * game mode's main camera, the screen question through its GUI manager. Nothing is cached, and a
 * missing link reads as false or turns the call into a no-op. The outline calls go straight to the
 * object passed in.
 */
#include "ui/frontend/house_view_screen_port.h"

#include "base/view/outline_object.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "view/camera/camera_move_common.h"

namespace ui {

namespace {

// The camera man's orbit camera, or none.
core::CameraMoveCommon* orbit() {
    // Each link may be absent, so callers must check the result for null.
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    core::CameraHolder* man = cameras ? cameras->MainCamera() : nullptr;
    return man ? man->cameraMoveCommon : nullptr;
}

}  // namespace

bool HouseViewScreens::cameraRotating() {
    core::CameraMoveCommon* camera = orbit();
    return camera &&
           (camera->isCameraHorizontalRotationEnabled || camera->isCameraVerticalRotationEnabled);
}

bool HouseViewScreens::cameraInTouchPan() {
    core::CameraMoveCommon* camera = orbit();
    return camera && camera->isTouchePhaseMoveActive;
}

void HouseViewScreens::endTouchPan() {
    // Clears the same flag that cameraInTouchPan reads.
    if (core::CameraMoveCommon* camera = orbit()) camera->isTouchePhaseMoveActive = false;
}

bool HouseViewScreens::IsAutoInputGUIOpen() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager && manager->IsAutoInputGUIOpen();
}

void HouseViewScreens::RefreshRenderers(view::OutlineObject& outline) {
    outline.RefreshRenderers();
}

void HouseViewScreens::pulse(view::OutlineObject& outline, float seconds) {
    outline.SetOutlinePulse(seconds);
}

}  // namespace ui
