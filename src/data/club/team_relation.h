#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The club's relation with one other league team.
class CCeo_Team_Relation : public DAORow<CCeo_Team_Relation> {
  public:
    static constexpr const char* kTableName = "Ceo_Team_Relation";
    int id = 0;
    int idTeam = 0;
    int amount = 0;
    bool is_active = false;
    int week_meetings = 0;
    int friendly_matches = 0;
    int players_sold_this_season = 0;

    static const ColumnList<CCeo_Team_Relation>& columns() {
        static const ColumnList<CCeo_Team_Relation> list{
            {"id", &CCeo_Team_Relation::id},
            {"idTeam", &CCeo_Team_Relation::idTeam},
            {"amount", &CCeo_Team_Relation::amount},
            {"is_active", &CCeo_Team_Relation::is_active},
            {"week_meetings", &CCeo_Team_Relation::week_meetings},
            {"friendly_matches", &CCeo_Team_Relation::friendly_matches},
            {"players_sold_this_season", &CCeo_Team_Relation::players_sold_this_season}};
        return list;
    }
};
using CCeo_Team_RelationPtr = std::shared_ptr<CCeo_Team_Relation>;

class CCeo_Team_RelationDAO : public TableAccess<CCeo_Team_Relation> {};

}  // namespace DB
