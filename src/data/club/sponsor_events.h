#pragma once

#include <memory>
#include <vector>

#include "base/time/game_date.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One planned event of a sponsor contract in the current season.
class CCeo_Sponsor_Event : public DAORow<CCeo_Sponsor_Event> {
  public:
    static constexpr const char* kTableName = "Ceo_Sponsor_Event";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Sponsor_Event(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(int, id_sponsor)                               \
    COLUMN(int, id_event)                                 \
    COLUMN(float, time)                                   \
    COLUMN(float, team_relation_change)                   \
    COLUMN(float, followers)                              \
    COLUMN(int, calendar_created)                         \
    COLUMN(bool, processed)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Sponsor_Event)
};
using CCeo_Sponsor_EventPtr = std::shared_ptr<CCeo_Sponsor_Event>;

class CCeo_Sponsor_EventDAO : public TableAccess<CCeo_Sponsor_Event> {
  public:
    List fillBycalendar_created(int value) const {
        return fillWhere(&CCeo_Sponsor_Event::calendar_created, value);
    }
    RowPtr getByid_event(int idEvent) const {
        return findFirst(&CCeo_Sponsor_Event::id_event, idEvent);
    }

    // The queries below see only the events already in the calendar.

    // The latest event before now (the first of equal times), or none.
    static RowPtr GetLastEvent();
    // The earliest event after now, unless a club match falls within the day after it; a
    // rejected candidate also discards the candidates listed before it.
    static RowPtr GetNextEvent();
    // The latest unprocessed event at or before now, or none.
    static RowPtr getCurrentEvent();
    static bool isSponsorEventRightNow();
    // The events from `currentDate` to two calendar months later, both ends included.
    static List GetMonthlyEvents(const core::GameDate& currentDate);
    // Deletes every event row.
    static void clearAllSponsorEvents();
};

}  // namespace DB
