#pragma once

#include <string>

#include "core/camera/camera_setup.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class PostProcessingBehaviour;
}  // namespace engine
namespace core {
class LockCameraEvent;
class UnlockCameraEvent;
class ThirdPersonCameraEvent;
}  // namespace core
namespace input {
class InputDeviceChangedEvent;
}
namespace view {
class CameraMoveBase;
}

// The core's camera manager names the orbit camera in its own namespace; the class lives here.
namespace core {

// The house's world camera: orbits a floor point under the player's input, and travels to the
// set-ups the camera manager hands it.
class CameraMoveCommon : public engine::Component {
  public:
    static constexpr const char* kFloorPointName = "Code_CameraMove_FloorPoint";
    static constexpr const char* kDestinationName = "Code_CameraMove_DefaultMoveAux";
    static constexpr const char* kManagerAnchorTag = "LD_MainCamera_Manager";

    float CameraLerp_Time = 2;
    engine::AnimationCurve CameraLerp_PositionPercentage;
    float MaxUpdatePerFrame = 0.5f;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float minRadius = 0, maxRadius = 0, minAngle = 0, maxAngle = 0;
    float CameraStart_Distance = 10;
    float CameraStart_Height = 10;
    float CameraStart_Angle = 45;
    float ThirdPersonCamera_followSpeed = 2;
    view::CameraMoveBase* currentCameraMove = nullptr;
    bool isCameraHorizontalRotationEnabled = false;
    bool isCameraVerticalRotationEnabled = false;
    bool isCameraPanEnabled = false;
    bool isCameraZoomEnabled = false;
    bool isTouchePhaseMoveActive = false;
    bool CameraLocked = false;
    engine::Ref<CameraAnchor> thirdPersonAnchorTarget;
    engine::Transform* floorPoint = nullptr;
    CameraSetupPtr currentCameraSetup;
    CameraSetupPtr lastCameraSetup;
    float lerpTimeCount = 0;
    bool LerpingToTarget = false;
    engine::Transform* myTrans = nullptr;
    engine::Transform* defaultTargetAux = nullptr;
    float originalPostProcessing_DepthFocusdistance = 10;
    engine::Vec3 CEO_initialCameraLookingVector;
    engine::Ref<engine::Camera> cameraObject;
    // The camera's post-processing stack, which the fade darkens; none when it has none.
    engine::Ref<engine::PostProcessingBehaviour> postProcessing;
    engine::Vec3 RealCameraDestiny_Position;
    float focusDistance_Destiny = 0;
    // The scene's initial post-processing profile, kept and not applied.
    std::string initialProfile;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void TransformCameraTo(const CameraSetupPtr& setup, bool withLerp);
    void TransformCameraToFloorPoint(engine::Transform* floor, bool withLerp);
    bool IsCameraOnFloorPoint(engine::Transform* target) const;
    void DefaultLocation(bool isInstant);
    void DefaultLocation3rdPerson(bool isInstant);
    void DefaultLocationManager(bool isInstant);
    void StartCameraFadeOutIn(float timeDelay);
    void SetcurrentCameraProfile(const std::string& profile, bool setAsOriginal);
    void ChangeCamaraProfile_DepthFocusDistance(float newFocus);
    void DefaultCamaraProfile_DepthFocusDistance();
    void PlayerRequestFocus();
    void GetInputValues();
    static float ClampAngle(float angle, float min, float max);
    static bool IsInBounds(float value, float min, float max);

    void OnLockCamera(LockCameraEvent& e);
    void OnUnlockCamera(UnlockCameraEvent& e);
    void OnThirdPerson(ThirdPersonCameraEvent& e);
    void OnInputDeviceChanged(input::InputDeviceChangedEvent& e);

    // The point the camera aims at while it holds the set-up.
    engine::Vec3 LookPoint(const CameraSetup& setup) const;

  private:
    void chooseInputSource();
    // Hands the input to the source of the device the player works in this frame.
    void followDeviceInUse();
    void findSceneMarkers();
    void takeSceneBounds();
    void setupStep();
    void thirdPersonStep();
    void panStep();
    void horizontalRotationStep();
    void verticalRotationStep();
    void zoomStep();
    void boundAndEaseStep();
    void keepRotationInMargin();
    void holdNewSetup(CameraTargetType type, bool withLerp);
    void release();
    engine::Vec3 playerPosition() const;
    // Where the ray meets the horizontal plane through the player; false when it does not.
    bool rayOnPlayerPlane(engine::Vec3 origin, engine::Vec3 direction, engine::Vec3& hit,
                          float* distance = nullptr) const;
    engine::Routine oneFrame();
    engine::Routine fadeOutIn(float timeDelay);
    // The stack of the rig's camera, once the camera is there.
    void findPostProcessing();

    bool listening_ = false;
    engine::Quat arrivalRotation_;
    engine::RoutineHandle focusRoutine_ = 0;
};

}  // namespace core
