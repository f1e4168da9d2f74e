/*
 * Turns calendar entries into Calendar rows and back. Date, type, duration and extra id are copied
 * both ways; the date passes through GameTime on each crossing, and the type is stored as its
 * number. Deletion goes by the row link, which loading or saving sets.
 */
#include "data/time/calendar_date.h"

#include <utility>

#include "data/hub/dao.h"
#include "data/store/calendar.h"
#include "engine/core/log.h"

namespace core {

CalendarDate::CalendarDate(GameDate date, CalendarDateType eventType, std::string extraId,
                           int duration)
    : date(date), eventType(eventType), extraId(std::move(extraId)), duration(duration) {}

CalendarDate::CalendarDate(const DB::CCalendarPtr& row) : _db(row) {
    // A null row leaves the fields at their class defaults: type 0, extra id "-1", one hour.
    if (!row) return;
    date = GameTime::toDate(row->time);
    eventType = static_cast<CalendarDateType>(row->type);
    duration = row->duration;
    extraId = row->extraId.str();
}

void CalendarDate::Save() {
    if (!DB::DAO::Calendar.holdsTable()) {
        engine::Log::warning("CalendarDate.Save: the Calendar table is not loaded");
        return;
    }
    auto row = std::make_shared<DB::CCalendar>();
    row->time = GameTime::fromDate(date);
    row->type = static_cast<int>(eventType);
    row->duration = duration;
    row->extraId = DB::DbString(extraId);
    DB::DAO::Calendar->save(row, true);
    _db = std::move(row);
}

void CalendarDate::Delete() {
    if (_db) DB::DAO::Calendar->Delete(_db);
}

}  // namespace core
