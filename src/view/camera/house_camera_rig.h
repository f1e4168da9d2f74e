#pragma once

#include <string>

#include "core/camera/camera_rig_port.h"

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace view {

// The camera man's orbit camera, the house intro rig and the free camera behind the camera
// manager's port.
class HouseCameraRig : public core::CameraRigPort {
  public:
    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override;
    engine::Transform* moverTransform(core::CameraMoveCommon& mover) override;
    void TransformCameraTo(core::CameraMoveCommon& mover, const core::CameraSetupPtr& setup,
                           bool isLerping) override;
    void TransformCameraToFloorPoint(core::CameraMoveCommon& mover, engine::Transform* floor,
                                     bool isLerping) override;
    bool IsCameraOnFloorPoint(core::CameraMoveCommon& mover, engine::Transform* target) override;
    void DefaultLocation(core::CameraMoveCommon& mover, bool isInstant) override;
    void DefaultLocation3rdPerson(core::CameraMoveCommon& mover, bool isInstant) override;
    void DefaultLocationManager(core::CameraMoveCommon& mover, bool isInstant) override;
    void StartCameraFadeOutIn(core::CameraMoveCommon& mover, float timeDelay) override;
    void SetcurrentCameraProfile(core::CameraMoveCommon& mover, const std::string& profile,
                                 bool instant) override;
    void setMoverEnabled(core::CameraMoveCommon& mover, bool enabled) override;
    core::CameraIntroHouseController* introOf(engine::GameObject& object) override;
    void DisableCamera(core::CameraIntroHouseController& intro) override;
    void EnableCamera(core::CameraIntroHouseController& intro) override;
    void DestroyCamera(core::CameraIntroHouseController& intro) override;
    engine::Component* freeCameraOf(engine::GameObject& holder) override;
};

// The camera man with its orbit camera and input sources, over the core's lens and holder.
void registerHouseCameraRig(engine::Runtime& runtime);

// A house's camera limits on its world information, and the manager's camera anchor tagged
// "LD_MainCamera_Manager".
// Every clickable prop of the house gets its outline. Scenes that are no house get nothing.
void buildHouseCamera(const std::string& sceneName);

// A house character's outline, on its own object and everything under it.
void addCharacterOutline(engine::GameObject& character);

}  // namespace view
