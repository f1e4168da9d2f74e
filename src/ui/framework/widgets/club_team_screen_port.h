#pragma once

// The club screen (CEO_TEAM) and its tabs, which are not built yet. The NotBuilt implementation
// logs "NOT BUILT: <operation>" and does nothing.

#include "base/ports/port_slot.h"

namespace ui {

class ClubTeamScreenPort {
  public:
    virtual ~ClubTeamScreenPort() = default;
    // Takes the club screen from the screen manager and switches its staff tab on.
    virtual void ShowStaffTab() = 0;
};

class NotBuiltClubTeamScreenPort : public ClubTeamScreenPort {
  public:
    void ShowStaffTab() override { base::notBuilt("UICEOTeam.staffButton.isOn"); }
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::ClubTeamScreenPort> {
    using type = ui::NotBuiltClubTeamScreenPort;
};
