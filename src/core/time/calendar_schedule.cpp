// The game calendar of the clock: the future and past entry lists, the due check, scheduling,
// clearing and consuming, and the free-hour finders.

#include <algorithm>
#include <array>
#include <string>

#include "base/events/event_manager.h"
#include "base/util/list_sort.h"
#include "core/events/time_events.h"
#include "core/ports/core_ports.h"
#include "core/time/schedule_manager.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/store/calendar.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace core {

namespace {

// Both ends count as possible start hours, so an empty day offers eleven of them, 11 to 21.
constexpr int kFirstFreeHour = 11;
constexpr int kLastFreeHour = 21;
constexpr int kDinnerHour = 22;

// Compacts the list in one pass: matching entries get Delete() and are dropped, the rest move
// forward in their old order, and null entries stay. From A, B, C with B matching, C moves into
// B's place and the erase cuts the last slot. Keeping the order matters, as the future list must
// stay sorted.
template <class Pred>
void removeAndDelete(std::vector<CalendarDatePtr>& list, Pred pred) {
    auto keep = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && pred(**it)) {
            (*it)->Delete();
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    list.erase(keep, list.end());
}

// Days from a Monday-first week start: Monday 0 ... Sunday 6.
int mondayFirstOffset(DayOfWeek day) {
    // Sunday is 0 in the enum, so it becomes (0 + 6) % 7 = 6, and Wednesday, 3, becomes 2.
    return (static_cast<int>(day) + 6) % 7;
}

}  // namespace

// Must follow every insertion into the future list: the due check stops at the first later date,
// and GetFutureCalendar takes the first match as the earliest.
void ScheduleManager::sortFuture() {
    ListSort::sort(FutureCalendars, [](const CalendarDatePtr& a, const CalendarDatePtr& b) {
        return a->date <=> b->date;
    });
}

void ScheduleManager::LoadCalendars() {
    FutureCalendars.clear();
    PastCalendars.clear();
    for (const auto& row : *DB::DAO::Calendar->fill()) {
        auto entry = std::make_shared<CalendarDate>(row);
        // Entries already reached at load go straight to the past list without a CalendarEvent.
        // That list keeps the table's order and is not sorted.
        if (entry->date <= _currentDate)
            PastCalendars.push_back(std::move(entry));
        else
            FutureCalendars.push_back(std::move(entry));
    }
    sortFuture();
}

void ScheduleManager::ScheduleEvent(const CalendarDatePtr& entry) {
    if (!entry) return;
    if (!CheckDateIsValid(*entry)) {
        engine::Log::info(
            "Tried to schedule on a date previous or equal than current one. Current: " +
            formatGeneralDate(_currentDate) + " attempt: " + formatGeneralDate(entry->date) +
            " type " + enumName(entry->eventType));
        return;
    }
    entry->Save();
    FutureCalendars.push_back(entry);
    sortFuture();
    if (entry->eventType == CalendarDateType::NEXT_HISTORY_MATCH)
        engine::Log::info("Scheduled calendar event of type : " + enumName(entry->eventType) +
                          " for: " + formatGeneralDate(entry->date));
    // Scheduling can itself raise a CalendarEvent, when entries already in the list have fallen
    // due since the last check.
    CheckForCalendarEvent();
}

void ScheduleManager::CheckForCalendarEvent() {
    // Each check has its own event: a listener may keep or change its list.
    auto event = std::make_shared<CalendarEvent>();
    calendarEvent = event;
    size_t due = 0;
    // In a sorted list the due entries are a prefix, and a date equal to now is due. With entries
    // at 9:00, 10:00 and 12:00 and the clock at 10:00, due ends at 2.
    while (due < FutureCalendars.size() && FutureCalendars[due]->date <= _currentDate)
        ++due;
    if (due == 0) return;
    // Both lists are settled before the event goes out. Listeners may then schedule, clear or
    // consume entries, and a nested check does not find the same ones again.
    event->calendarDates.assign(FutureCalendars.begin(), FutureCalendars.begin() + due);
    FutureCalendars.erase(FutureCalendars.begin(), FutureCalendars.begin() + due);
    PastCalendars.insert(PastCalendars.end(), event->calendarDates.begin(),
                         event->calendarDates.end());
    GameMode_EventManager::TriggerEvent(*event);
}

void ScheduleManager::ClearAllEventsOfType(CalendarDateType type) {
    removeAndDelete(FutureCalendars, [type](const CalendarDate& c) { return c.eventType == type; });
    ConsumePastCalendars(type);
}

void ScheduleManager::ClearEvent(const CalendarDatePtr& entry) {
    // Compares pointers, not contents, so an equal copy is not found. An entry that has moved to
    // the past list is left alone.
    auto it = std::find(FutureCalendars.begin(), FutureCalendars.end(), entry);
    if (!entry || it == FutureCalendars.end()) return;
    FutureCalendars.erase(it);
    entry->Delete();
}

void ScheduleManager::ConsumePastCalendars(CalendarDateType type) {
    removeAndDelete(PastCalendars, [type](const CalendarDate& c) { return c.eventType == type; });
}

void ScheduleManager::ConsumePastCalendar(const CalendarDate& entry) {
    // Copied first: the given entry may be one of those removed.
    CalendarDateType type = entry.eventType;
    GameDate date = entry.date;
    removeAndDelete(PastCalendars, [type, date](const CalendarDate& c) {
        // Matches on type and date together, so several past entries sharing both are removed at
        // once.
        return c.eventType == type && c.date == date;
    });
}

bool ScheduleManager::IsEventTypeScheduled(CalendarDateType type) const {
    return GetFutureCalendar(type) != nullptr;
}

int ScheduleManager::GetEventTypeScheduledAmount(CalendarDateType type) const {
    return static_cast<int>(
        std::count_if(FutureCalendars.begin(), FutureCalendars.end(),
                      [type](const CalendarDatePtr& c) { return c->eventType == type; }));
}

CalendarDatePtr ScheduleManager::GetFutureCalendar(CalendarDateType type) const {
    for (const auto& c : FutureCalendars)
        if (c->eventType == type) return c;
    return nullptr;
}

// Returns the past entry of that type with the smallest date, the first in the list on a tie. The
// whole list is scanned because it is not sorted.
CalendarDatePtr ScheduleManager::GetLastCalendarOfType(CalendarDateType type) const {
    CalendarDatePtr earliest;
    for (const auto& c : PastCalendars)
        if (c->eventType == type && (!earliest || c->date < earliest->date)) earliest = c;
    return earliest;
}

void ScheduleManager::GenerateSeasonCalendars() {
    ScheduleEvent(std::make_shared<CalendarDate>(_currentDate.addDays(30),
                                                 CalendarDateType::PLAYERS_RENEW_ADVISE, "-1", 1));
    GameMode_EventManager::Notify(SeasonCalendarsGeneratedEvent());
}

// ---------------------------------------------------------------- free hours

float ScheduleManager::GetFreeHoursAvailableUntilDinner() const {
    // Dinner is that of the current day: at 18:30 the result is 3.5, and at 23:00 it is -1.
    GameDate dinner = _currentDate.date().addHours(kDinnerHour);
    return static_cast<float>((dinner - _currentDate).totalHours());
}

float ScheduleManager::GetFreeHoursAvailableUntilNextMatch() const {
    std::optional<float> next = base::port<core::NextMatchPort>().nextMatchTime();
    // Times count in days, hence the factor 24: a match at 10.5 seen from 10.25 is 6 hours away.
    return next ? (*next - GetTime()) * 24 : GetTime() * 24;
}

float ScheduleManager::GetFreeHoursAvailableUntilNextSponsorEvent() const {
    auto next = DB::CCeo_Sponsor_EventDAO::GetNextEvent();
    return next ? (next->time - GetTime()) * 24 : GetTime() * 24;
}

float ScheduleManager::GetFreeHoursAvailableUntilNextStop() const {
    return std::min({GetFreeHoursAvailableUntilDinner(), GetFreeHoursAvailableUntilNextMatch(),
                     GetFreeHoursAvailableUntilNextSponsorEvent()});
}

float ScheduleManager::GetAvailableTimeFrameThisWeek(int duration) {
    // Sunday to Friday; Saturday is never drawn.
    auto day = static_cast<DayOfWeek>(engine::Random::Range(0, 6));
    return GetAvailableTimeFrameThisWeek(day, duration);
}

float ScheduleManager::GetAvailableTimeFrameThisWeek(DayOfWeek dayOfWeek, int duration) {
    // Only entries on the wanted weekday and less than seven days ahead can block hours.
    float weekEnd = GetTime() + 7;
    std::vector<CalendarDatePtr> busy;
    for (const auto& c : FutureCalendars)
        if (c->date.dayOfWeek() == dayOfWeek && GetDateToTime(c->date) < weekEnd) busy.push_back(c);
    int hour = FindStartHourForTimeFrameInDay(duration, busy);
    // The offset counts from today, whatever weekday today is.
    GameDate result = _currentDate.date().addDays(mondayFirstOffset(dayOfWeek)).addHours(hour);
    return GetDateToTime(result);
}

// Marks the allowed hours, blocks those taken by the events, then draws one start among those
// whose whole frame is still free.
int ScheduleManager::FindStartHourForTimeFrameInDay(int duration,
                                                    const std::vector<CalendarDatePtr>& events) {
    std::array<bool, 24> free{};
    for (int h = kFirstFreeHour; h <= kLastFreeHour; ++h)
        free[static_cast<size_t>(h)] = true;
    for (const auto& c : events) {
        if (!c) continue;
        int start = c->date.hour();
        // The hour at start + duration is blocked too: an entry at 14 with duration 2 takes 14, 15
        // and 16.
        for (int h = start; h <= start + c->duration && h < 24; ++h)
            if (h >= 0) free[static_cast<size_t>(h)] = false;
    }
    std::vector<int> candidates;
    for (int a = kFirstFreeHour; a <= kLastFreeHour; ++a) {
        // Each hour of the frame must be free, and hours after 21 never are. With no events, a
        // frame of 3 can start at 19 at the latest, covering 19, 20 and 21. A duration of 1 or
        // less tests the start hour alone.
        bool fits = free[static_cast<size_t>(a)];
        for (int k = 1; fits && k < duration; ++k)
            fits = a + k < 24 && free[static_cast<size_t>(a + k)];
        if (fits) candidates.push_back(a);
    }
    // Callers get an hour in any case, but this fallback may overlap an entry.
    if (candidates.empty()) {
        engine::Log::warning("No free hour for a time frame of " + std::to_string(duration) +
                             " hours; using " + std::to_string(kFirstFreeHour));
        return kFirstFreeHour;
    }
    // The integer Range leaves out its upper bound, so the size itself is never drawn as an index.
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace core
