/*
 * Turns the player's touches into pan and zoom values plus the mode switches kept on the shared
 * CameraMoveCommon, and tells which kind of device is in use. One finger leads GetInputValues to
 * UpdateHorizontalPan and two lead it to UpdateZoom, each working on the change since the previous
 * step. That makes the stored position, distance and pinch flag part of the result, so the order
 * in which they are read and refreshed matters. A gesture that belongs to the GUI is treated as no
 * touch at all.
 */
#include "view/camera/camera_move_touch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/canvas.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"
#include "view/camera/camera_move_common.h"

namespace view {

namespace {

// Touches in pixels from the bottom-left corner, so that up is positive.
engine::Vec2 upward(engine::Vec2 canvas) {
    return {canvas.x, static_cast<float>(engine::ui::Screen::height()) - canvas.y};
}

float length(engine::Vec2 v) {
    return std::hypot(v.x, v.y);
}

}  // namespace

// The camera is looked up on the same object and may not be there yet, which is why later code
// tests the pointer; setCameraMoveCommon can supply it afterwards.
void CameraMoveBase::onEnable() {
    cameraMoveCommon_ = getComponent<core::CameraMoveCommon>();
    if (cameraMoveCommon_) cameraMoveCommon_->isTouchePhaseMoveActive = false;
}

bool CameraMoveBase::HudBlock() {
    if (!input::InputEventManager::IsGamePadControlled()) return false;
    return base::port<CameraHudPort>().hudPanelOpen();
}

void CameraMoveBase::ReportTutorial(int objective, float wait) {
    club::GameMode_CEOHistory* history = club::GameMode_CEOHistory::Get();
    if (!history ||
        club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA))
        return;
    history->CompleteAfterWait(static_cast<DB::CEOMissionObjective>(objective), wait);
}

// The order of the tests is the priority: a finger down wins over held keys, and keys win over the
// sticks.
CameraMoveBase::Device CameraMoveBase::DeviceInUse() {
    if (engine::Input::touchCount() > 0) return Device::Touch;
    // Letters typed into a field do not pan the house.
    if (!engine::Input::textInputActive())
        for (const char* axis : {"CameraPanUp", "CameraPanDown", "CameraPanLeft", "CameraPanRight",
                                 "CameraPanModeOn", "CameraZoomKeyboard"})
            if (engine::InputAxes::held(axis)) return Device::Keys;
    // The limit here is the smallest positive normal float, not a negative number, so practically
    // any non-zero axis value counts as pad use.
    for (const char* axis :
         {"Camera Joystick Pan X", "Camera Joystick Pan Y", "Camera Joystick Zoom"})
        if (std::fabs(engine::InputAxes::value(axis)) > std::numeric_limits<float>::min())
            return Device::Pad;
    return Device::None;
}

void CameraMoveBase::GetInputValues() {
    core::CameraMoveCommon* camera = cameraMoveCommon_;
    if (!camera) return;
    if (HudBlock()) {
        // Only the switches are cleared; the control values keep what they last held.
        camera->isCameraHorizontalRotationEnabled = camera->isCameraVerticalRotationEnabled =
            camera->isCameraPanEnabled = camera->isCameraZoomEnabled = false;
        return;
    }
    camera->isCameraHorizontalRotationEnabled = engine::InputAxes::held("CameraRotationModeOn");
    camera->isCameraVerticalRotationEnabled = engine::InputAxes::held("CameraTiltModeOn");
    camera->isCameraPanEnabled = engine::InputAxes::held("CameraPanModeOn");
    camera->isCameraZoomEnabled = true;
}

// Bounds controlX and controlY to plus or minus MaxUpdatePerFrame, or 0.5 without a camera. The
// pan and zoom values are not touched.
void CameraMoveBase::ClampInput() {
    float bound = cameraMoveCommon_ ? cameraMoveCommon_->MaxUpdatePerFrame : 0.5f;
    controlX = std::clamp(controlX, -bound, bound);
    controlY = std::clamp(controlY, -bound, bound);
}

void CameraMoveStandAlone_Base::OnPlayerRequestFocus() {
    if (cameraMoveCommon_) cameraMoveCommon_->PlayerRequestFocus();
}

void CameraMoveTouch_CEO::GetInputValues() {
    if (!core::GameMode_Base::Get() || !cameraMoveCommon_) return;
    int touches = engine::Input::touchCount();
    // A drag or a wheel that works a screen (a list scrolled, a slider dragged, a panel
    // pressed) does not move the house behind it.
    if (touches > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began) {
        // Decided once, when the first finger lands, and kept until no touch is left, so a drag
        // that slides off a panel still belongs to it.
        onScreen_ = input::InputManager::IsMouseOverGUI();
        // A new touch is no drag yet, wherever it begins.
        cameraMoveCommon_->isTouchePhaseMoveActive = false;
    } else if (touches == 0)
        onScreen_ = false;
    // Two touches without the mouse button are taken as a wheel step, which is tested against the
    // GUI in its own frame.
    const bool wheel = touches == 2 && !engine::Input::getMouseButton(0);
    // Zero skips both gesture branches below, yet still lets a running pinch be closed.
    if (onScreen_ || (wheel && input::InputManager::IsMouseOverGUI())) touches = 0;
    if (touches == 1) {
        engine::Touch touch = engine::Input::getTouch(0);
        engine::Vec2 at = upward(touch.position);
        if (touch.phase == engine::TouchPhase::Began) {
            mousePosition = at;
            dragTravel_ = 0;
            // A new touch is no drag yet: only the release of a drag is kept from the house.
            cameraMoveCommon_->isTouchePhaseMoveActive = false;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            mouseDelta = at - mousePosition;
            mousePosition = at;
            UpdateHorizontalPan();
            cameraMoveCommon_->isTouchePhaseMoveActive = true;
        } else {
            // A finger that rests or lifts stops the pan, but the drag flag stays set so that the
            // release can still be told from a tap.
            cameraMoveCommon_->isCameraPanEnabled = false;
            controlXPan = controlYPan = 0;
        }
    } else if (touches == 2) {
        engine::Touch first = engine::Input::getTouch(0), second = engine::Input::getTouch(1);
        float distance = length(first.position - second.position);
        bool began =
            first.phase == engine::TouchPhase::Began || second.phase == engine::TouchPhase::Began;
        bool moved =
            first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved;
        if (began) {
            // The first frame of a pinch only records the starting distance, so the zoom does not
            // jump.
            zoomlastdist = distance;
        } else if (moved) {
            // A pinch first seen moving (a wheel step) starts from where its fingers were.
            if (!pinching_)
                zoomlastdist = length((first.position - first.deltaPosition) -
                                      (second.position - second.deltaPosition));
            zoomnewdist = distance;
            UpdateZoom();
            zoomlastdist = zoomnewdist;
        } else {
            controlZoom = 0;
        }
    }
    if (touches != 2 && pinching_) {
        // The pinch is over: the last step is not repeated.
        cameraMoveCommon_->isCameraZoomEnabled = false;
        controlZoom = 0;
    }
    // Updated last, because the code above needs the previous frame's state.
    pinching_ = touches == 2;
    ClampInput();
}

void CameraMoveTouch_CEO::UpdateHorizontalPan() {
    if (length(mouseDelta) > 0.01f) {
        cameraMoveCommon_->isCameraPanEnabled = true;
        // Both axes are divided by the width, so equal finger travel gives equal values across and
        // along. On a 1920 pixel wide screen, 192 pixels to the right gives a controlXPan of -0.1.
        // The minimum of 1 prevents division by zero.
        float width = static_cast<float>(std::max(1, engine::ui::Screen::width()));
        controlYPan = -mouseDelta.y / width;
        controlXPan = -mouseDelta.x / width;
        // The lesson counts the drag once it has gone 5 pixels, however slowly it goes.
        dragTravel_ += length(mouseDelta);
        if (dragTravel_ > 5 && core::GMCEO::Get())
            ReportTutorial(static_cast<int>(DB::CEOMissionObjective::MOVE_CAMERA), 1.5f);
    } else {
        cameraMoveCommon_->isCameraPanEnabled = false;
        controlXPan = controlYPan = 0;
    }
}

void CameraMoveTouch_CEO::UpdateZoom() {
    // Spreading fingers give a positive value. With zoomSpeed 0.5 and a 0.016 second frame, going
    // from 100 to 140 pixels gives 0.32, while a 1 pixel change gives 0.008 and is dropped as
    // jitter below.
    controlZoom = (zoomnewdist - zoomlastdist) * zoomSpeed * engine::Time::deltaTime();
    cameraMoveCommon_->isCameraZoomEnabled = std::fabs(controlZoom) > 0.01f;
    if (!cameraMoveCommon_->isCameraZoomEnabled) {
        controlZoom = 0;
    } else if (core::GMCEO::Get()) {
        ReportTutorial(static_cast<int>(DB::CEOMissionObjective::ZOOM_CAMERA), 1.5f);
    }
}

void MobileCameraMove::onEnable() {
    CameraMoveBase::onEnable();
    engine::Log::error("MobileCameraMove: not implemented");
}

void MobileCameraMove::onDisable() {
    engine::Log::error("MobileCameraMove: not implemented");
}

}  // namespace view
