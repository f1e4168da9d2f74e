#pragma once

#include "core/camera/camera_setup.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {
class LockCameraEvent;
class UnlockCameraEvent;
class ThirdPersonCameraEvent;
}  // namespace core

namespace view {

class CameraMoveBase;

// The start scene's orbit camera: it circles a target object ("CameraMoveTarget") at a radius,
// by yaw and pitch, from its input source, and tells everyone when it moved.
class CameraMoveCommonSuperInitial : public engine::Component {
  public:
    static constexpr const char* kTargetName = "CameraMoveTarget";

    CameraMoveBase* currentCameraMove = nullptr;
    float currentRadius = 0, previousRadius = 0;
    engine::Ref<engine::GameObject> target;
    bool useStartingValues = false;
    float StartingHeight = 3, StartingRadius = 3;
    // Degrees of yaw added to the player's own.
    float StartingRotation = 0;
    float minDistance = 0.5f, maxDistance = 15;
    float lerpingTime = 1.25f;
    core::CameraTargetType targetType = core::CameraTargetType::PLAYER;
    bool isCameraHorizontalRotationEnabled = false, isCameraVerticalRotationEnabled = false;
    bool isCameraPanEnabled = false, isCameraZoomEnabled = false;
    bool CameraLocked = false;
    engine::Vec3 inverseRadius;
    engine::Quat cameraRotation;
    engine::Vec3 cameraPosition;
    float xRotation = 0, yRotation = 0;
    engine::Vec3 lerpTargetDefaultPosition;
    bool isLerpingCamera = false;
    float elapsedTime = 0;
    engine::Vec3 VerticalOffset{0, 1, 0};
    bool shouldFollowup = false;
    engine::Ref<engine::GameObject> followupTarget;
    bool cameraLookAt = true;
    engine::Vec3 lookAtverticalOffset;
    // The story player's third-person anchor, followed while the camera is locked.
    engine::Ref<core::CameraAnchor> ReachTarget;
    // Pitch bounds, from the scene's world information when enabled.
    float minAngle = -360, maxAngle = 360;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    // Moves to the set-up's place, at once or lerped over `lerpingTime`.
    void TransformCameraTo(const core::CameraSetup& setup, bool withLerp);
    // Behind the player (by the starting values), or from (1, 1, 1) towards the origin.
    void DefaultLocation(bool isInstant);
    void CalculateInitialCameraTransformations();
    void ApplyVerticalOffset();
    void DisableVerticalOffset();
    void GetInputValues();
    // One step of free control: rotate or pan, then zoom and place the camera.
    void Placement();
    static float ClampAngle(float angle, float min, float max);

    void OnLockCamera(core::LockCameraEvent& e);
    void OnUnlockCamera(core::UnlockCameraEvent& e);
    void OnThirdPerson(core::ThirdPersonCameraEvent& e);

  private:
    void rotationStep();
    void panStep();
    void zoomAndPlaceStep();
    void lerpStep();
    void lookAt(const engine::Vec3& point);
    // One frame towards the third-person anchor, looking at the player.
    void reachStep();
    bool listening_ = false;
};

}  // namespace view
