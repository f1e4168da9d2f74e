#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "core/camera/camera_setup.h"
#include "engine/core/object.h"

namespace core {

class CameraMoveCommon;
class CameraIntroHouseController;

// The camera man's mover, the free camera and the house intro rig, which the house view
// provides. The stand-in, for a run without the house view, finds no rig and says so at the
// info level.
class CameraRigPort {
  public:
    virtual ~CameraRigPort() = default;
    virtual CameraMoveCommon* moverOf(engine::GameObject& holder) = 0;
    virtual engine::Transform* moverTransform(CameraMoveCommon& mover) = 0;
    virtual void TransformCameraTo(CameraMoveCommon& mover, const CameraSetupPtr& setup,
                                   bool isLerping) = 0;
    virtual void TransformCameraToFloorPoint(CameraMoveCommon& mover, engine::Transform* floor,
                                             bool isLerping) = 0;
    virtual bool IsCameraOnFloorPoint(CameraMoveCommon& mover, engine::Transform* target) = 0;
    virtual void DefaultLocation(CameraMoveCommon& mover, bool isInstant) = 0;
    virtual void DefaultLocation3rdPerson(CameraMoveCommon& mover, bool isInstant) = 0;
    virtual void DefaultLocationManager(CameraMoveCommon& mover, bool isInstant) = 0;
    virtual void StartCameraFadeOutIn(CameraMoveCommon& mover, float timeDelay) = 0;
    // The scene's initial post-processing profile; the mover keeps it without acting on it.
    virtual void SetcurrentCameraProfile(CameraMoveCommon& mover, const std::string& profile,
                                         bool instant) = 0;
    virtual CameraIntroHouseController* introOf(engine::GameObject& object) = 0;
    virtual void DisableCamera(CameraIntroHouseController& intro) = 0;
    virtual void EnableCamera(CameraIntroHouseController& intro) = 0;
    virtual void DestroyCamera(CameraIntroHouseController& intro) = 0;
    // Switches the mover on or off.
    virtual void setMoverEnabled(CameraMoveCommon& mover, bool enabled) = 0;
    // The free camera among the rig's children, or none.
    virtual engine::Component* freeCameraOf(engine::GameObject& holder) = 0;
};

}  // namespace core
