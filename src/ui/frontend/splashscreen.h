#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ui {

// The first scene's component: applies the stored options, shows the studio's logo, and
// once the platform initialiser calls back hands over to the main scene under the loading
// screen.
class Splashscreen : public engine::Component {
  public:
    // Logo time and unit of the launch wait, in seconds.
    float waitTime = 4.0f;
    // The logo, switched on by the logo routine.
    engine::Ref<engine::GameObject> zanthGO;

    void start() override;
    // Starts the launch wait: twice `waitTime`, then MoveToScene. The initialiser calls it.
    void CountToMoveToScene();
    // First-run input set-up, then the main scene under the loading screen.
    void MoveToScene();

  private:
    engine::Routine logoRoutine();
    engine::Routine launchRoutine();
};

}  // namespace ui
