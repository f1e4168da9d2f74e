/*
 * Turns mouse, keyboard and gamepad state into control values and enable flags for the orbit
 * camera, with variants for club and story play. GetInputValues checks the HUD block, reads the
 * devices, then runs the pan, rotation and zoom steps in a fixed order. Those steps keep the
 * numbers on the source and set the matching flags on cameraMoveCommon_, so the two have to be
 * updated together. The pad code also locks a rotation axis by the direction of the stick, and the
 * club pad can go on ignoring input for a short time after an unlock.
 */
#include "view/camera/camera_move_keyboard.h"

#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "base/view/outline_object.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "input/input_event_manager.h"
#include "view/camera/camera_move_common.h"

namespace view {

namespace {

bool held(const char* axis) {
    return engine::InputAxes::held(axis);
}

float value(const char* axis) {
    return engine::InputAxes::value(axis);
}

// The pointer in pixels from the bottom-left corner.
engine::Vec3 pointerUpward() {
    engine::Vec2 at = engine::Input::mousePosition();
    return {at.x, static_cast<float>(engine::ui::Screen::height()) - at.y, 0};
}

// At least 1, because drags are divided by it.
float screenWidth() {
    return static_cast<float>(std::max(1, engine::ui::Screen::width()));
}

// The threshold is the smallest normal float, about 1.2e-38, so this tells a resting axis from a
// moved one and adds no dead zone.
bool moves(float axis) {
    return std::fabs(axis) > std::numeric_limits<float>::min();
}

}  // namespace

// --- keyboard and mouse, club ---

void CameraMoveStandAlone_CEO::readMouse(bool blocked) {
    // A zero mousePosition stands for no earlier sample: that read leaves mouseDelta alone and
    // only stores the pointer. Going from (100, 50) to (130, 50) gives a delta of (30, 0).
    engine::Vec3 now = pointerUpward();
    if (!(mousePosition == engine::Vec3::zero()))
        mouseDelta = blocked ? engine::Vec3::zero() : now - mousePosition;
    // Stored even while blocked, so the distance the pointer covers over the HUD does not arrive
    // as one jump afterwards.
    mousePosition = now;
}

void CameraMoveStandAlone_CEO::Resume() {
    // The pointer moved while another source served: the next drag measures from here.
    mousePosition = pointerUpward();
    mouseDelta = engine::Vec3::zero();
}

void CameraMoveStandAlone_CEO::GetInputValues() {
    if (!core::GameMode_Base::Get() || !cameraMoveCommon_) return;
    // The steps below read blocked_, so it is set first. readMouse should run once per frame, as a
    // second call would measure the delta from the sample just taken.
    blocked_ = HudBlock();
    readMouse(blocked_);
    UpdateHorizontalPan();
    UpdateZoom();
    ClampInput();
}

void CameraMoveStandAlone_CEO::UpdateHorizontalPan() {
    core::CameraMoveCommon& camera = *cameraMoveCommon_;
    camera.isCameraPanEnabled = !blocked_ && held("CameraPanModeOn");
    if (camera.isCameraPanEnabled) {
        // Dividing both axes by the width makes equal drags pan equally whatever the resolution:
        // 192 pixels to the right on a 1920 wide screen gives a controlXPan of -0.1. The delta is
        // already one frame's distance, so no frame time is applied.
        controlYPan = -mouseDelta.y / screenWidth();
        controlXPan = -mouseDelta.x / screenWidth();
        if (std::fabs(mouseDelta.y) > 5 || std::fabs(mouseDelta.x) > 5)
            ReportTutorial(static_cast<int>(DB::CEOMissionObjective::MOVE_CAMERA), 1.5f);
        return;
    }
    controlXPan = controlYPan = 0;
    if (blocked_) return;
    camera.isCameraPanEnabled = held("CameraPanUp") || held("CameraPanDown") ||
                                held("CameraPanLeft") || held("CameraPanRight");
    if (camera.isCameraHorizontalRotationEnabled) camera.isCameraPanEnabled = false;
    if (!camera.isCameraPanEnabled) return;
    // The keys' speed is world units per second: the camera multiplies by the pan speed again.
    const float step = InputKeysMovement_Speed * engine::Time::deltaTime();
    // With a key speed of 10, a 0.02 s frame and a pan speed of 4, step is 0.2 and the control
    // 0.05, which the camera's factor of 4 brings back to 0.2. The pan speeds must not be 0. With
    // opposite keys held the later line wins: down over up, left over right.
    if (held("CameraPanUp")) controlYPan = step / yPanSpeed;
    if (held("CameraPanDown")) controlYPan = -step / yPanSpeed;
    if (held("CameraPanRight")) controlXPan = step / xPanSpeed;
    if (held("CameraPanLeft")) controlXPan = -step / xPanSpeed;
    if (controlXPan != 0 || controlYPan != 0)
        ReportTutorial(static_cast<int>(DB::CEOMissionObjective::MOVE_CAMERA), 1.5f);
}

void CameraMoveStandAlone_CEO::UpdateZoom() {
    core::CameraMoveCommon& camera = *cameraMoveCommon_;
    float wheel = value("CameraZoomMouse"), keys = value("CameraZoomKeyboard");
    if (blocked_) {
        controlZoom = 0;
        camera.isCameraZoomEnabled = false;
    } else {
        controlZoom = wheel * zoomSpeed * engine::Time::deltaTime();
        // The keys count only when the wheel gives nothing, so the two do not add up.
        if (controlZoom == 0) controlZoom = keys * zoomSpeed * engine::Time::deltaTime();
        camera.isCameraZoomEnabled = std::fabs(controlZoom) > 0.001f;
    }
    if (core::GMCEO::Get() && (wheel != 0 || keys != 0))
        ReportTutorial(static_cast<int>(DB::CEOMissionObjective::ZOOM_CAMERA), 1.5f);
}

// --- keyboard and mouse, story ---

void CameraMoveStandAlone_Marvek::GetInputValues() {
    if (!core::GameMode_Base::Get() || !cameraMoveCommon_) return;
    blocked_ = HudBlock();
    readMouse(blocked_);
    // The order settles which keys win. Pan gives way to a rotation flag still set from the last
    // frame, and UpdateRotation then gives way to a pan just accepted, so whichever began first
    // goes on and pan wins a tie.
    UpdateHorizontalPan();
    UpdateRotation();
    UpdateZoom();
    ClampInput();
}

void CameraMoveStandAlone_Marvek::UpdateHorizontalPan() {
    core::CameraMoveCommon& camera = *cameraMoveCommon_;
    float dt = engine::Time::deltaTime();
    camera.isCameraPanEnabled = !blocked_ && held("CameraPanModeOn");
    if (camera.isCameraPanEnabled) {
        controlYPan = -mouseDelta.y * dt;
        controlXPan = -mouseDelta.x * dt;
        return;
    }
    controlXPan = controlYPan = 0;
    if (blocked_) return;
    camera.isCameraPanEnabled = held("CameraPanUp") || held("CameraPanDown") ||
                                held("CameraPanLeft") || held("CameraPanRight");
    if (camera.isCameraHorizontalRotationEnabled) camera.isCameraPanEnabled = false;
    if (!camera.isCameraPanEnabled) return;
    if (held("CameraPanUp")) controlYPan = InputKeysMovement_Speed;
    if (held("CameraPanDown")) controlYPan = -InputKeysMovement_Speed;
    if (held("CameraPanRight")) controlXPan = InputKeysMovement_Speed;
    if (held("CameraPanLeft")) controlXPan = -InputKeysMovement_Speed;
}

void CameraMoveStandAlone_Marvek::UpdateRotation() {
    core::CameraMoveCommon& camera = *cameraMoveCommon_;
    float dt = engine::Time::deltaTime();
    bool rotating = !blocked_ && held("CameraRotationModeOn");
    camera.isCameraHorizontalRotationEnabled = camera.isCameraVerticalRotationEnabled = rotating;
    if (rotating) {
        controlY = mouseDelta.y * yRotationSpeed * dt;
        controlX = mouseDelta.x * xRotationSpeed * dt;
    } else {
        controlX = controlY = 0;
        if (!blocked_)
            camera.isCameraHorizontalRotationEnabled =
                held("CameraRotationLeft") || held("CameraRotationRight");
        if (camera.isCameraPanEnabled) camera.isCameraHorizontalRotationEnabled = false;
        if (camera.isCameraHorizontalRotationEnabled) {
            if (held("CameraRotationLeft")) controlX = InputKeysMovement_Speed;
            if (held("CameraRotationRight")) controlX = -InputKeysMovement_Speed;
        }
    }
    // Each axis has to reach 0.01 by itself, so tiny drags do not turn the camera: one pixel at a
    // speed of 0.4 over 0.02 s gives 0.008 and leaves the flag off.
    camera.isCameraHorizontalRotationEnabled =
        camera.isCameraHorizontalRotationEnabled && std::fabs(controlX) >= 0.01f;
    camera.isCameraVerticalRotationEnabled =
        camera.isCameraVerticalRotationEnabled && std::fabs(controlY) >= 0.01f;
}

void CameraMoveStandAlone_Marvek::UpdateZoom() {
    controlZoom = value("CameraZoomMouse") * zoomSpeed * engine::Time::deltaTime();
    cameraMoveCommon_->isCameraZoomEnabled = std::fabs(controlZoom) > 0.01f;
}

// --- the pad family ---

void CameraMoveGamepad_Base::onEnable() {
    CameraMoveBase::onEnable();
    screenCenterRay = {transform().position(), transform().forward()};
}

void CameraMoveGamepad_Base::OnPlayerRequestFocus() {
    if (cameraMoveCommon_) cameraMoveCommon_->PlayerRequestFocus();
}

// Cuts the circle into quarters centred on the axes, with right lying across the wrap: 350 and 10
// are both right, 45 still is, and 46 is up. The tests cover every real number, so only NaN gets
// as far as the error.
CameraMoveGamepad_Base::Quadrant CameraMoveGamepad_Base::QuadrantOf(float angle) {
    if (angle == 0) return Quadrant::none;
    if (angle <= 45 || angle > 315) return Quadrant::right;
    if (angle > 225 && angle <= 315) return Quadrant::down;
    if (angle > 45 && angle <= 135) return Quadrant::up;
    if (angle > 135 && angle <= 225) return Quadrant::left;
    engine::Log::error("invalid angle: " + std::to_string(angle));
    return Quadrant::none;
}

void CameraMoveGamepad_Base::QuadrantLock() {
    rightStickPoint = {controlX, controlY};
    float size = std::hypot(controlX, controlY);
    rightStickAngle = 0;
    if (size > 0) {
        // Rounding can carry the quotient just past 1, where acos would return NaN.
        float cosine = std::clamp(controlX / size, -1.0f, 1.0f);
        rightStickAngle = std::acos(cosine) * 180.0f / 3.1415927f;
    }
    rightStickCrossProduct =
        engine::Vec3::cross(engine::Vec3::right(), engine::Vec3(controlX, controlY, 0));
    // acos gives only 0 to 180, so the sign of the cross product's z, which equals controlY, picks
    // the other half. A stick at (0.6, 0.8) measures 53 degrees with z = 0.8, becomes 307, and
    // falls in the down quadrant, which locks X.
    if (rightStickCrossProduct.z > 0) rightStickAngle = 360 - rightStickAngle;
    rightStickQuadrant = QuadrantOf(rightStickAngle);
    // Locks the axis the stick is pushed along less, so a mostly sideways push does not tilt the
    // view too. Quadrant none leaves both axes free.
    lockXRotation = rightStickQuadrant == Quadrant::up || rightStickQuadrant == Quadrant::down;
    lockYRotation = rightStickQuadrant == Quadrant::right || rightStickQuadrant == Quadrant::left;
}

void CameraMoveGamepad_Base::RayFromScreenCenter() {
    screenCenterRay = {transform().position(), transform().forward()};
    auto hit = engine::Physics::Raycast(screenCenterRay, 1000);
    screenCenterRayHitAmount = hit ? 1 : 0;
    // When the ray meets nothing, the last outline is left as it is; only a later hit moves or
    // clears it.
    if (!hit || !hit->collider) return;
    auto* outline = hit->collider->gameObject().getComponent<OutlineObject>();
    if (outline) {
        outline->SetOutline();
        OutlineObject* previous = previousOutlinedObject.get();
        // Compared first, because looking on at the same object must not switch off the outline
        // just set.
        if (previous && previous != outline) previous->DisableOutline();
        outlinedObject = previousOutlinedObject = engine::Ref<OutlineObject>(outline);
        return;
    }
    if (OutlineObject* previous = previousOutlinedObject.get()) previous->DisableOutline();
    outlinedObject.reset();
    previousOutlinedObject.reset();
}

// --- the pad, club ---

void CameraMoveGamepad_CEO::onEnable() {
    CameraMoveGamepad_Base::onEnable();
    _wasLocked = false;
    core::GameMode_EventManager::AddListener<core::LockCameraEvent>(
        this, &CameraMoveGamepad_CEO::OnLockCamera);
    core::GameMode_EventManager::AddListener<core::UnlockCameraEvent>(
        this, &CameraMoveGamepad_CEO::OnUnlockCamera);
}

void CameraMoveGamepad_CEO::onDisable() {
    core::GameMode_EventManager::RemoveListener<core::LockCameraEvent>(
        this, &CameraMoveGamepad_CEO::OnLockCamera);
    core::GameMode_EventManager::RemoveListener<core::UnlockCameraEvent>(
        this, &CameraMoveGamepad_CEO::OnUnlockCamera);
}

// Only notes the lock. The flag outlasts the unlock event, since restoreLock is what clears it.
void CameraMoveGamepad_CEO::OnLockCamera(core::LockCameraEvent&) {
    if (!input::InputEventManager::IsGamePadControlled() || _wasLocked) return;
    _wasLocked = true;
}

void CameraMoveGamepad_CEO::OnUnlockCamera(core::UnlockCameraEvent&) {
    if (!input::InputEventManager::IsGamePadControlled() || !_wasLocked) return;
    // A routine from an earlier unlock is stopped first, so two of them do not work on _wasLocked
    // at once.
    if (_coroutineLock) stopRoutine(_coroutineLock);
    _coroutineLock = 0;
    if (isActiveAndEnabled()) _coroutineLock = startRoutine(restoreLock());
}

// Keeps input blocked until both pan axes rest or TIME_TO_RESTORE_LOCK seconds pass, so a stick
// still held when the lock ends does not push the camera at once. It counts real time, which runs
// on at a time scale of 0.
engine::Routine CameraMoveGamepad_CEO::restoreLock() {
    double started = engine::Time::realtimeSinceStartup();
    while (_wasLocked && engine::Time::realtimeSinceStartup() - started < TIME_TO_RESTORE_LOCK) {
        co_await engine::endOfFrame();
        _wasLocked = moves(value("Camera Joystick Pan X")) || moves(value("Camera Joystick Pan Y"));
    }
    _wasLocked = false;
    _coroutineLock = 0;
}

void CameraMoveGamepad_CEO::GetInputValues() {
    if (!cameraMoveCommon_) return;
    timescalePower = engine::Time::timeScale();
    float ts = timescalePower;
    bool blocked = _wasLocked || HudBlock();
    if (blocked) {
        controlX = controlY = unclampedControlX = unclampedControlY = 0;
        controlXPan = controlYPan = 0;
    } else {
        // Multiplying by the time scale turns the pan and rotation values to 0 when time is
        // stopped, and halves them at a scale of 0.5.
        controlXPan = value("Camera Joystick Pan X") * xPanSpeed * ts;
        controlYPan = -value("Camera Joystick Pan Y") * yPanSpeed * ts;
        float horizontal = value("Camera Joystick Horizontal Rotation");
        float vertical = value("Camera Joystick Vertical Rotation");
        unclampedControlX = horizontal * ts;
        unclampedControlY = vertical * ts;
        controlX = horizontal * xRotationSpeed * ts;
        controlY = vertical * yRotationSpeed * ts;
    }
    // With a PS4 pad this step does not write controlZoom.
    if (input::InputEventManager::GetGamepadPlatformType() != input::GamepadPlatformType::PS4)
        controlZoom =
            blocked ? 0
                    : -value("Camera Joystick Zoom") * zoomSpeed * engine::Time::deltaTime() * ts;
    UpdatePan();
    UpdateTilt();
    UpdateZoom();
    Updaterotation();
}

void CameraMoveGamepad_CEO::UpdatePan() {
    cameraMoveCommon_->isCameraPanEnabled = controlXPan != 0 || controlYPan != 0;
    if (moves(value("Camera Joystick Pan X")) || moves(value("Camera Joystick Pan Y")))
        ReportTutorial(static_cast<int>(DB::CEOMissionObjective::MOVE_CAMERA), 1);
}

void CameraMoveGamepad_CEO::UpdateZoom() {
    cameraMoveCommon_->isCameraZoomEnabled = controlZoom != 0;
    if (moves(value("Camera Joystick Zoom")))
        ReportTutorial(static_cast<int>(DB::CEOMissionObjective::ZOOM_CAMERA), 1);
}

// --- the pad, story ---

void CameraMoveGamepad_Marvek::GetInputValues() {
    if (!cameraMoveCommon_) return;
    timescalePower = engine::Time::timeScale();
    float ts = timescalePower;
    if (HudBlock()) {
        controlX = controlY = unclampedControlX = unclampedControlY = 0;
        controlXPan = controlYPan = controlZoom = 0;
    } else {
        controlXPan = value("Camera Joystick Pan X") * ts;
        controlYPan = -value("Camera Joystick Pan Y") * ts;
        unclampedControlX = controlX = value("Camera Joystick Horizontal Rotation") * ts;
        unclampedControlY = controlY = value("Camera Joystick Vertical Rotation") * ts;
        // The vertical rotation axis feeds the zoom as well: a controlY of 0.5 with a zoomSpeed of
        // 10 and a 0.02 s frame gives -0.1.
        controlZoom = -controlY * zoomSpeed * engine::Time::deltaTime();
    }
    UpdatePan();
    UpdateTilt();
    UpdateZoom();
    Updaterotation();
}

void CameraMoveGamepad_Marvek::UpdatePan() {
    cameraMoveCommon_->isCameraPanEnabled = controlXPan != 0 || controlYPan != 0;
}

void CameraMoveGamepad_Marvek::UpdateTilt() {
    // Pitch and zoom share one stick axis, so the zoom flag is cleared while pitch is using it.
    if (cameraMoveCommon_->isCameraVerticalRotationEnabled)
        cameraMoveCommon_->isCameraZoomEnabled = false;
}

void CameraMoveGamepad_Marvek::Updaterotation() {
    // Needs this frame's controlX and controlY, so it follows the reading. A vertical push turns
    // the horizontal flag on too, and lockXRotation then marks the yaw as held.
    QuadrantLock();
    cameraMoveCommon_->isCameraHorizontalRotationEnabled = controlX != 0 || controlY != 0;
}

}  // namespace view
