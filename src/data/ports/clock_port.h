#pragma once

// What the table rules need of the game clock.

#include "core/time/calendar_date.h"
#include "core/time/game_date.h"

namespace DB {

class ClockPort {
  public:
    virtual ~ClockPort() = default;
    // A clock is running in the scene.
    virtual bool running() = 0;
    // Game time now; 0 without a clock.
    virtual float GetTime() = 0;
    // The clock's date; the start date without a clock.
    virtual GameDate CurrentDate() = 0;
    virtual float GetDateToTime(const GameDate& date) = 0;
    virtual GameDate GetTimeToDate(float time) = 0;
    // Calendar entries; nothing happens without a clock.
    virtual void ScheduleEvent(const CalendarDatePtr& entry) = 0;
    virtual void ClearAllEventsOfType(CalendarDateType type) = 0;
    // The entry is not dated before now.
    virtual bool CheckDateIsValid(const CalendarDate& entry) = 0;
    // A free start time (game time) in the coming days for an entry of `duration` hours.
    virtual float GetAvailableTimeFrameThisWeek(int duration) = 0;
};

class NotBuiltClockPort : public ClockPort {
  public:
    bool running() override;
    float GetTime() override;
    GameDate CurrentDate() override;
    float GetDateToTime(const GameDate& date) override;
    GameDate GetTimeToDate(float time) override;
    void ScheduleEvent(const CalendarDatePtr& entry) override;
    void ClearAllEventsOfType(CalendarDateType type) override;
    bool CheckDateIsValid(const CalendarDate& entry) override;
    float GetAvailableTimeFrameThisWeek(int duration) override;
};

}  // namespace DB
