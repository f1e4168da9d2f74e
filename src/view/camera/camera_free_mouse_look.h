#pragma once

#include "engine/core/object.h"

namespace view {

// The debug fly camera: keys move it along its own axes, the mouse turns it and the wheel
// changes its speed. It runs on real time, so it flies while the game is paused.
class CameraFreeMouseLook : public engine::Component {
  public:
    // Shared by every free camera for the whole run.
    static inline float movementSpeed = 50;

    void update() override;
};

}  // namespace view
