#pragma once

// What the club's night needs of the HUD and the week summary. The weekly draw is the weekly
// events manager's (weekly_events_port.h).

#include <functional>
#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class NightPort {
  public:
    virtual ~NightPort() = default;
    // The HUD puts the clock back to the speed the player chose.
    virtual void restoreChosenSpeed() = 0;
    // The week summary keeps what to run after it.
    virtual void setAfterSummaryAction(std::function<void()> action) = 0;
};

inline NightPort& nightPort() {
    return base::port<NightPort>();
}

}  // namespace club
