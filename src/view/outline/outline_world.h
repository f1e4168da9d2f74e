#pragma once

#include "base/view/outline_object.h"
#include "input/input_ports.h"

namespace view {

// The outlines' questions answered by the game mode, its camera manager, the club manager and
// the input layer.
class GameOutlineWorld : public OutlineWorldPort {
  public:
    bool registerOutline(OutlineObject& outline) override;
    bool objectsLoaded() override;
    bool hasCameraManager() override;
    bool cameraManagerLocked() override;
    bool activeCamera() override;
    bool peopleWaitingOutside() override;
    bool gamepadControlled() override;
};

// The input layer asks an object's outline whether the camera is locked.
class OutlineCameraLock : public input::InputWorldPort {
  public:
    bool CameraLocked(engine::GameObject& object) override;
};

// The outline on the object or above it, else its prop's.
OutlineObject* outlineOf(engine::GameObject& object);

// Sends the pointer's enter, over and exit steps to the outline under it, found by a ray from
// the active camera through the pointer (mouse only: a pad or touch drag hovers nothing).
class OutlineHover : public engine::Component {
  public:
    void update() override;

  private:
    engine::Ref<OutlineObject> hovered_;
};

}  // namespace view
