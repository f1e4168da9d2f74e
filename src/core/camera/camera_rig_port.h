#pragma once

#include <functional>
#include <memory>

#include "core/camera/camera_setup.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace core {

class CameraMoveCommon;
class CameraIntroHouseController;

// The camera man's mover, the house intro rig and the read-back of a camera's picture, which
// the house view and the renderer provide.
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
    virtual CameraIntroHouseController* introOf(engine::GameObject& object) = 0;
    virtual void DisableCamera(CameraIntroHouseController& intro) = 0;
    // The camera's picture at its pixel size, rendered once.
    virtual std::shared_ptr<engine::Texture> capture(engine::Camera& camera) = 0;
};

class NotBuiltCameraRigPort : public CameraRigPort {
  public:
    CameraMoveCommon* moverOf(engine::GameObject& holder) override;
    engine::Transform* moverTransform(CameraMoveCommon& mover) override;
    void TransformCameraTo(CameraMoveCommon& mover, const CameraSetupPtr& setup,
                           bool isLerping) override;
    void TransformCameraToFloorPoint(CameraMoveCommon& mover, engine::Transform* floor,
                                     bool isLerping) override;
    bool IsCameraOnFloorPoint(CameraMoveCommon& mover, engine::Transform* target) override;
    void DefaultLocation(CameraMoveCommon& mover, bool isInstant) override;
    void DefaultLocation3rdPerson(CameraMoveCommon& mover, bool isInstant) override;
    void DefaultLocationManager(CameraMoveCommon& mover, bool isInstant) override;
    void StartCameraFadeOutIn(CameraMoveCommon& mover, float timeDelay) override;
    CameraIntroHouseController* introOf(engine::GameObject& object) override;
    void DisableCamera(CameraIntroHouseController& intro) override;
    // A blank picture of the camera's pixel size until the renderer reads it back.
    std::shared_ptr<engine::Texture> capture(engine::Camera& camera) override;
};

CameraRigPort& cameraRigPort();
// None puts the NotBuilt one back.
void setCameraRigPort(CameraRigPort* port);

}  // namespace core
