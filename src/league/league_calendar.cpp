/*
 * Adds the league's entries to the ScheduleManager's calendar, clears them by type and tells
 * whether one is pending. Each call fetches the clock anew: without one, schedule and clearAll do
 * nothing and hasFuture answers false.
 */
#include "league/league_calendar.h"

#include <memory>

#include "core/time/schedule_manager.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::ScheduleManager;

namespace league::calendar {

void schedule(float gameDay, CalendarDateType type) {
    ScheduleManager* clock = ScheduleManager::Instance.get();
    if (!clock) return;
    clock->ScheduleEvent(
        std::make_shared<CalendarDate>(ScheduleManager::GetTimeToDate(gameDay), type, "-1", 1));
}

void clearAll(CalendarDateType type) {
    if (ScheduleManager* clock = ScheduleManager::Instance.get()) clock->ClearAllEventsOfType(type);
}

bool hasFuture(CalendarDateType type) {
    ScheduleManager* clock = ScheduleManager::Instance.get();
    return clock && clock->GetFutureCalendar(type) != nullptr;
}

}  // namespace league::calendar
