#pragma once

#include <vector>

#include "base/events/game_event.h"
#include "base/time/game_date.h"
#include "data/time/calendar_date.h"

namespace core {

// One clock tick or hard jump has been applied; `dateTime` is the new current date.
class TimeTickEvent : public GameEvent {
  public:
    explicit TimeTickEvent(GameDate dateTime) : dateTime(dateTime) {}
    GameDate dateTime;
};

// Base of the date-change events; never raised itself.
class TimeNewDateEvent : public GameEvent {
  public:
    explicit TimeNewDateEvent(GameDate dateTime) : dateTime(dateTime) {}
    GameDate dateTime;
};

// The day of the month changed with the last tick or jump.
class TimeNewDayEvent : public TimeNewDateEvent {
  public:
    using TimeNewDateEvent::TimeNewDateEvent;
};

// A new week began (Monday after Sunday).
class TimeNewWeekEvent : public TimeNewDateEvent {
  public:
    using TimeNewDateEvent::TimeNewDateEvent;
};

class TimeNewMonthEvent : public TimeNewDateEvent {
  public:
    using TimeNewDateEvent::TimeNewDateEvent;
};

class TimeNewYearEvent : public TimeNewDateEvent {
  public:
    using TimeNewDateEvent::TimeNewDateEvent;
};

// Calendar entries fell due; the scheduler makes a new event for every check.
class CalendarEvent : public GameEvent {
  public:
    std::vector<CalendarDatePtr> calendarDates;
};

// Asks the clock to count game time at `tickToMinutes` game minutes per tick.
class TimeStartEvent : public GameEvent {
  public:
    TimeStartEvent() = default;
    explicit TimeStartEvent(float tickToMinutes) : tickToMinutes(tickToMinutes) {}
    float tickToMinutes = 10;
};

// Asks the clock to stop counting game time.
class TimeStopEvent : public GameEvent {};

// The clock has jumped: whatever shows the time (the day light) shows the new time at once.
class TimeHardJumpEvent : public GameEvent {};

// The clock has jumped to a day of the month: the club's day timer restores the chosen preset
// task and the team stops its task and sends its staff back to work.
class TimeJumpedToDayEvent : public GameEvent {};

// A new season's calendars are made: the transfer market picks the gamers who want to leave.
class SeasonCalendarsGeneratedEvent : public GameEvent {};

// The HUD has set the clock's speed multiplier (1 normal, 2 fast).
class GameSpeedChanged : public GameEvent {
  public:
    GameSpeedChanged(float multiplier, bool isFastSpeed)
        : multiplier(multiplier), isFastSpeed(isFastSpeed) {}
    float multiplier;
    bool isFastSpeed;
};

}  // namespace core
