#pragma once

// NOT BUILT: the club's day timer. Operations log an error beginning "NOT BUILT:" until the
// club mode brings the timer.

#include "engine/core/object.h"

namespace club {

class GameMode_CEOTimer : public engine::Component {
  public:
    // The day timer beside the current club game mode, or none.
    static GameMode_CEOTimer* Get();

    // Switches the club back to the task of the selected preset (rest when none).
    void restoreTeamPressetTask();
};

}  // namespace club
