#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/camera/camera_holder.h"
#include "core/camera/camera_setup.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Texture;
}

namespace core {

class CameraIntroHouseController;
class LockCameraEvent;
class UnlockCameraEvent;

// The scene's manager cameras: the camera man, the interface camera and the house intro rig.
// Keeps the active one and the lock flag, and turns targets into orders for the camera man.
class GameMode_CameraManager : public engine::Component {
  public:
    using CameraTargetType = core::CameraTargetType;
    using OnGetCaptionCompleted = std::function<void(std::shared_ptr<engine::Texture>)>;

    std::string m_cameraManPrefab;
    std::string m_cameraGUIRootPrefab;
    std::string m_cameraIntroHousePrefab;
    float DefaultFOV = 60;

    CameraHolder* MainCamera() const { return m_cameraMan.get(); }
    CameraHolder* GUICamera() const { return m_cameraGUIRoot.get(); }
    CameraIntroHouseController* IntroHouseCamera() const { return m_cameraIntroHouse; }
    // The house intro rig: starting it turns the active camera off and plays the rig (false
    // without a rig); destroying it leaves the manager without one.
    bool StartIntroHouseCamera();
    void DestroyIntroHouseCamera();
    // The intro rig has been started and not yet destroyed.
    bool IntroHouseStarted() const { return m_cameraIntroHouse && m_introHouseStarted; }
    CameraHolder* ActiveCamera() const { return m_activeCamera.get(); }
    bool CameraLocked() const { return m_cameraLocked; }

    engine::Routine Init();
    void InitAllCameras();
    void ChangeActiveCamera(CameraHolder* newActive);

    void MoveManCameraTo(CameraAnchor* cameraAnchor, bool isLerpingToProp);
    void MoveManCameraTo(const CameraSetupPtr& cameraSetup, bool isLerpingToProp);
    void MoveManCameraTo(engine::Transform* targetTransform, bool isLerpingToProp);
    void MoveManCameraTo(const TransformCopyPtr& targetTransform, bool isLerpingToProp);
    void MoveManCameraToOffset(engine::Transform* anchor, bool isLerpingToProp);
    void MoveManCameraToOffset(engine::Transform* anchor, engine::Vec3 offset,
                               bool isLerpingToProp);
    void MoveManCameraToFloorPoint(engine::Transform* newFloor, bool isLerpingToProp);
    bool IsCameraOnFloorPoint(engine::Transform* target);
    void DefaultLocation(bool isInstant);
    void DefaultLocation3rdPerson(bool isInstant);
    void DefaultLocationManager(bool isInstant);
    // The active camera's picture, a frame later; none (with a warning) without one.
    void GetCameraCaption(OnGetCaptionCompleted callback);
    void StartCameraFadeOutIn(float timeDelay);

    void OnLockCameraEvent(LockCameraEvent& e);
    void OnCameraUnlocked(UnlockCameraEvent& e);

    void onDisable() override;

  private:
    CameraMoveCommon* mover() const;
    void setManFieldOfView(float degrees);
    engine::Routine caption(OnGetCaptionCompleted callback);

    bool m_cameraLocked = false;
    bool listening_ = false;
    engine::Ref<CameraHolder> m_cameraMan;
    engine::Ref<CameraHolder> m_cameraGUIRoot;
    CameraIntroHouseController* m_cameraIntroHouse = nullptr;
    bool m_introHouseStarted = false;
    engine::Ref<CameraHolder> m_activeCamera;
};

}  // namespace core
