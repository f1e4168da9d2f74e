#pragma once

#include <memory>
#include <vector>

#include "core/time/game_date.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One planned event of a sponsor contract in the current season.
class CCeo_Sponsor_Event : public DAORow<CCeo_Sponsor_Event> {
  public:
    static constexpr const char* kTableName = "Ceo_Sponsor_Event";
    int id = 0;
    int id_sponsor = 0;
    int id_event = 0;
    float time = 0;
    float team_relation_change = 0;
    float followers = 0;
    int calendar_created = 0;
    bool processed = false;

    static const ColumnList<CCeo_Sponsor_Event>& columns() {
        static const ColumnList<CCeo_Sponsor_Event> list{
            {"id", &CCeo_Sponsor_Event::id},
            {"id_sponsor", &CCeo_Sponsor_Event::id_sponsor},
            {"id_event", &CCeo_Sponsor_Event::id_event},
            {"time", &CCeo_Sponsor_Event::time},
            {"team_relation_change", &CCeo_Sponsor_Event::team_relation_change},
            {"followers", &CCeo_Sponsor_Event::followers},
            {"calendar_created", &CCeo_Sponsor_Event::calendar_created},
            {"processed", &CCeo_Sponsor_Event::processed}};
        return list;
    }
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
    static List GetMonthlyEvents(const GameDate& currentDate);
    // Deletes every event row.
    static void clearAllSponsorEvents();
};

}  // namespace DB
