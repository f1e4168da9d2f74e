#pragma once

// What the shared club widgets need of the club screen (CEO_TEAM), which sits above them.

#include "base/ports/port_slot.h"

namespace ui {

class ClubTeamScreenPort {
  public:
    virtual ~ClubTeamScreenPort() = default;
    // Takes the club screen from the screen manager and switches its staff tab on.
    virtual void ShowStaffTab() = 0;
};

}  // namespace ui
