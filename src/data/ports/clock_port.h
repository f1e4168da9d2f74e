#pragma once

// What the table rules need of the game clock.

#include "base/ports/port_slot.h"
#include "base/time/game_date.h"
#include "data/time/calendar_date.h"

namespace DB {

class ClockPort {
  public:
    virtual ~ClockPort() = default;
    // A clock is running in the scene.
    virtual bool running() = 0;
    // Game time now; 0 without a clock.
    virtual float GetTime() = 0;
    // The clock's date; the start date without a clock.
    virtual core::GameDate CurrentDate() = 0;
    virtual float GetDateToTime(const core::GameDate& date) = 0;
    virtual core::GameDate GetTimeToDate(float time) = 0;
    // Calendar entries; nothing happens without a clock.
    virtual void ScheduleEvent(const core::CalendarDatePtr& entry) = 0;
    virtual void ClearAllEventsOfType(core::CalendarDateType type) = 0;
    // The entry is not dated before now.
    virtual bool CheckDateIsValid(const core::CalendarDate& entry) = 0;
    // A free start time (game time) in the coming days for an entry of `duration` hours.
    virtual float GetAvailableTimeFrameThisWeek(int duration) = 0;
};

// The running clock, or none.
inline ClockPort* runningClock() {
    ClockPort& clock = base::port<ClockPort>();
    return clock.running() ? &clock : nullptr;
}

}  // namespace DB
