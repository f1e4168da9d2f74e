#pragma once

// The title scene's favourite-team selection, which is not built yet. The NotBuilt
// implementation logs "NOT BUILT: <operation>" and does nothing.

#include "base/ports/port_slot.h"

namespace ui {

class TeamSelectionPort {
  public:
    virtual ~TeamSelectionPort() = default;
    virtual void SetTeamSelectionActive(bool active) = 0;
    virtual void InitTeamSelection() = 0;
};

class NotBuiltTeamSelectionPort : public TeamSelectionPort {
  public:
    void SetTeamSelectionActive(bool active) override;
    void InitTeamSelection() override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::TeamSelectionPort> {
    using type = ui::NotBuiltTeamSelectionPort;
};
