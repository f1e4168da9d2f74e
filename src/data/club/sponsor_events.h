#pragma once

#include <memory>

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

class CCeo_Sponsor_EventDAO : public TableAccess<CCeo_Sponsor_Event> {};

}  // namespace DB
