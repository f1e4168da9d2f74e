#pragma once

// Plain entries on the game calendar; without a running clock nothing is scheduled.

#include "data/time/calendar_date.h"

namespace core::calendar {

// Schedules an entry of that type on the game day, with extra id "-1" and duration 1.
void schedule(float gameDay, CalendarDateType type);
// Removes the future and past entries of that type.
void clearAll(CalendarDateType type);
// Whether a future entry of that type is pending.
bool hasFuture(CalendarDateType type);

}  // namespace core::calendar
