#pragma once

// The sponsor catalog.

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A sponsor a club can sign: unlock division, money, objective and events.
class CCeo_List_Sponsors : public DAORow<CCeo_List_Sponsors> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Sponsors";
    int id = 0;
    DbString name;
    DbString unlock_at_league;
    int seasson_money = 0;
    int id_objective = 0;
    int objective_money = 0;
    int seasson_events = 0;
    int bonus_win_match = 0;
    int bonus_ratio = 0;
    float win_percentage_required = 0;
    float secondary_multiplier = 0;

    static const ColumnList<CCeo_List_Sponsors>& columns() {
        static const ColumnList<CCeo_List_Sponsors> list{
            {"id", &CCeo_List_Sponsors::id},
            {"name", &CCeo_List_Sponsors::name},
            {"unlock_at_league", &CCeo_List_Sponsors::unlock_at_league},
            {"seasson_money", &CCeo_List_Sponsors::seasson_money},
            {"id_objective", &CCeo_List_Sponsors::id_objective},
            {"objective_money", &CCeo_List_Sponsors::objective_money},
            {"seasson_events", &CCeo_List_Sponsors::seasson_events},
            {"bonus_win_match", &CCeo_List_Sponsors::bonus_win_match},
            {"bonus_ratio", &CCeo_List_Sponsors::bonus_ratio},
            {"win_percentage_required", &CCeo_List_Sponsors::win_percentage_required},
            {"secondary_multiplier", &CCeo_List_Sponsors::secondary_multiplier}};
        return list;
    }
};
using CCeo_List_SponsorsPtr = std::shared_ptr<CCeo_List_Sponsors>;

class CCeo_List_SponsorsDAO : public TableAccess<CCeo_List_Sponsors> {};

}  // namespace DB
