#pragma once

// What the club's night needs of the HUD and the week summary, which are not built yet. The
// NotBuilt implementation logs "NOT BUILT: <operation>" and does nothing. The weekly draw is the
// weekly events manager's (weekly_events_port.h).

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

class NotBuiltNightPort : public NightPort {
  public:
    void restoreChosenSpeed() override;
    void setAfterSummaryAction(std::function<void()> action) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::NightPort> {
    using type = club::NotBuiltNightPort;
};

namespace club {

inline NightPort& nightPort() {
    return base::port<NightPort>();
}

}  // namespace club
