#pragma once

#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace core {

class CameraMoveCommon;

// The root of a camera rig: switches its camera on and off.
class CameraHolder : public engine::Component {
  public:
    CameraMoveCommon* cameraMoveCommon = nullptr;
    engine::Ref<engine::Camera> myCamera;

    void awake() override;
    void EnableCamera();
    void DisableCamera();
};

}  // namespace core
