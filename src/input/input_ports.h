#pragma once

// What the input layer asks of the layers above it: the camera manager (the world camera, the
// interface camera), an outline's camera lock and the club flow (the player's state), and the
// screens (the loading screen, the pad-button picture cache).

#include <memory>

#include "base/ports/port_slot.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace input {

// The camera manager's cameras.
class InputCameraPort {
  public:
    virtual ~InputCameraPort() = default;
    // The camera manager's active camera, through which world clicks are cast; none without.
    virtual engine::Camera* ActiveCamera() = 0;
    // The camera manager's interface camera exists and its object is active.
    virtual bool GUICameraActive() = 0;
};

// An outline's camera lock.
class InputWorldPort {
  public:
    virtual ~InputWorldPort() = default;
    // The object's outline reports the camera locked.
    virtual bool CameraLocked(engine::GameObject&) { return false; }
};

// The club player's state.
class InputPlayerPort {
  public:
    virtual ~InputPlayerPort() = default;
    // The club player's current state is the one in which people wait at the door.
    virtual bool PlayerWaitingOutside() = 0;
};

class InputScreenPort {
  public:
    virtual ~InputScreenPort() = default;
    virtual bool LoadingIsOpen() = 0;
    // Empties the screen manager's cache of pad-button pictures.
    virtual void ClearButtonCache() = 0;
};

namespace ports {
// The screens' answers (src/app/input_screen_port.*).
inline InputScreenPort& screens() {
    return base::port<InputScreenPort>();
}
}  // namespace ports

}  // namespace input
