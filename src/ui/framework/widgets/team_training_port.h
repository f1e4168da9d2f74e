#pragma once

// What the tactic box needs of the team training screen, which lives above the shared widgets:
// the screen takes a tactic chosen from its list.

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"

namespace engine {
class Component;
}

namespace ui {

class TeamTrainingScreenPort {
  public:
    virtual ~TeamTrainingScreenPort() = default;
    // The screen keeps the tactic as its choice and shows it as a preview.
    virtual void selectTactic(engine::Component& trainingScreen,
                              const DB::CCeo_Tactics_Qor& tactic) = 0;
};

}  // namespace ui
