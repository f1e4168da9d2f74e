#pragma once

// What the night and the day hub need of the weekly events: the weekly draw, and the first
// member whose weekly event is due.

#include "base/ports/port_slot.h"

namespace club {

class WeeklyEventsPort {
  public:
    virtual ~WeeklyEventsPort() = default;
    // The weekly events draw.
    virtual void checkWeeklyEvents() = 0;
    // The first member whose weekly event is due, if any, shows its popup.
    virtual void processDueWeeklyEvent() = 0;
};

// The house's weekly events manager.
class HouseWeeklyEvents : public WeeklyEventsPort {
  public:
    void checkWeeklyEvents() override;
    void processDueWeeklyEvent() override;
};

inline WeeklyEventsPort& weeklyEvents() {
    return base::port<WeeklyEventsPort>();
}

}  // namespace club
