/*
 * Gives other code short calls for plain calendar entries by forwarding to the running
 * ScheduleManager; without an Instance, scheduling and clearing do nothing and the query answers
 * false, so callers need no check.
 */
#include "core/time/calendar_entries.h"

#include <memory>

#include "core/time/schedule_manager.h"

namespace core::calendar {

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

}  // namespace core::calendar
