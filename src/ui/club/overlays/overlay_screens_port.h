#pragma once

// What the screen manager's task openers need of the team training result screen: it takes the
// trained tactic before it opens.

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"

namespace ui {

class UIScreenBase;

class OverlayScreensPort {
  public:
    virtual ~OverlayScreensPort() = default;
    virtual void SetTeamTrainingResultTactic(UIScreenBase& screen,
                                             const DB::CCeo_Tactics_QorPtr& tactic) = 0;
};

inline OverlayScreensPort& overlayScreens() {
    return base::port<OverlayScreensPort>();
}

}  // namespace ui
