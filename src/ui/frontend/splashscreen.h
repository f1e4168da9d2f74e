#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ui {

// The studio's splash: once started it counts towards the main scene.
class Splashscreen : public engine::Component {
  public:
    // How long one logo is shown, in seconds.
    float logoTime = 1.0f;

    // Waits twice the logo time, then configures input for the first time, loads the main
    // scene through the scene loader and shows the loading screen.
    void CountToMoveToScene();

  private:
    engine::Routine countRoutine(float wait);
};

}  // namespace ui
