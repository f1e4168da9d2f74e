#pragma once

// Stands in for the camera manager's active camera, the outlines and the club player that world
// clicks ask about: a given camera, no camera of the interface unless set, nothing locked and
// nobody at the door.

#include "engine/world/camera.h"
#include "input/input_ports.h"

class StandInInputCamera : public input::InputCameraPort,
                           public input::InputWorldPort,
                           public input::InputPlayerPort {
  public:
    explicit StandInInputCamera(engine::Camera* camera) : camera_(camera) {}
    engine::Camera* ActiveCamera() override { return camera_; }
    bool GUICameraActive() override { return guiCamera; }
    bool CameraLocked(engine::GameObject&) override { return false; }
    bool PlayerWaitingOutside() override { return false; }

    bool guiCamera = false;

  private:
    engine::Camera* camera_;
};
