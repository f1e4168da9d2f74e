#pragma once

// What the screen manager's task openers need of the team training result screen,
// which is not built yet. The NotBuilt
// implementation logs "NOT BUILT: <operation>" and does nothing.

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

class NotBuiltOverlayScreensPort : public OverlayScreensPort {
  public:
    void SetTeamTrainingResultTactic(UIScreenBase& screen,
                                     const DB::CCeo_Tactics_QorPtr& tactic) override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::OverlayScreensPort> {
    using type = ui::NotBuiltOverlayScreensPort;
};

namespace ui {
inline OverlayScreensPort& overlayScreens() {
    return base::port<OverlayScreensPort>();
}
}  // namespace ui
