#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace club {
class CEOToggleFreeCamEvent;
}

namespace core {

class CameraMoveCommon;

// The root of a camera rig: switches its camera on and off, and swaps the orbit camera for the
// free camera while the debug switch asks for it.
class CameraHolder : public engine::Component {
  public:
    CameraMoveCommon* cameraMoveCommon = nullptr;
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::Component> freeCamera;
    // Where the holder stood when the free camera was switched on.
    engine::Vec3 oldPosition;
    engine::Quat oldRotation;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void EnableCamera();
    void DisableCamera();
    void ToggleFreeCam(club::CEOToggleFreeCamEvent& e);

  private:
    void stopListening();
};

}  // namespace core
