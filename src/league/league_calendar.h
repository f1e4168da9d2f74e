#pragma once

// The league's entries on the game calendar; without a running clock nothing is scheduled.

#include "data/time/calendar_date.h"

namespace league::calendar {

// Schedules an entry of that type on the game day, with extra id "-1" and duration 1.
void schedule(float gameDay, core::CalendarDateType type);
// Removes the future and past entries of that type.
void clearAll(core::CalendarDateType type);
// Whether a future entry of that type is pending.
bool hasFuture(core::CalendarDateType type);

}  // namespace league::calendar
