#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One sponsor contract of the club, its terms and season counters.
class CCeo_Sponsor_State : public DAORow<CCeo_Sponsor_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Sponsor_State";
    int id = 0;
    int id_sponsor = 0;
    int season = 0;
    int active = 0;
    int contract_years = 0;
    int is_main_sponsor = 0;
    float team_relation = 0;
    int games_played = 0;
    int games_winned = 0;
    int events_created = 0;
    int events_assisted = 0;
    int season_money = 0;
    int bonus_winrate = 0;
    int bonus_main_objective = 0;
    int objective = 0;
    int this_week_events_assisted = 0;
    int this_week_events_created = 0;
    int this_week_relationship_difference = 0;

    static const ColumnList<CCeo_Sponsor_State>& columns() {
        static const ColumnList<CCeo_Sponsor_State> list{
            {"id", &CCeo_Sponsor_State::id},
            {"id_sponsor", &CCeo_Sponsor_State::id_sponsor},
            {"season", &CCeo_Sponsor_State::season},
            {"active", &CCeo_Sponsor_State::active},
            {"contract_years", &CCeo_Sponsor_State::contract_years},
            {"is_main_sponsor", &CCeo_Sponsor_State::is_main_sponsor},
            {"team_relation", &CCeo_Sponsor_State::team_relation},
            {"games_played", &CCeo_Sponsor_State::games_played},
            {"games_winned", &CCeo_Sponsor_State::games_winned},
            {"events_created", &CCeo_Sponsor_State::events_created},
            {"events_assisted", &CCeo_Sponsor_State::events_assisted},
            {"season_money", &CCeo_Sponsor_State::season_money},
            {"bonus_winrate", &CCeo_Sponsor_State::bonus_winrate},
            {"bonus_main_objective", &CCeo_Sponsor_State::bonus_main_objective},
            {"objective", &CCeo_Sponsor_State::objective},
            {"this_week_events_assisted", &CCeo_Sponsor_State::this_week_events_assisted},
            {"this_week_events_created", &CCeo_Sponsor_State::this_week_events_created},
            {"this_week_relationship_difference",
             &CCeo_Sponsor_State::this_week_relationship_difference}};
        return list;
    }
};
using CCeo_Sponsor_StatePtr = std::shared_ptr<CCeo_Sponsor_State>;

class CCeo_Sponsor_StateDAO : public TableAccess<CCeo_Sponsor_State> {
  public:
    // New lists of the contracts of a sponsor, or of an activity, in table order.
    List fillByid_sponsor(int _id_sponsor) const {
        return fillWhere(&CCeo_Sponsor_State::id_sponsor, _id_sponsor);
    }
    List fillByactive(int _active) const { return fillWhere(&CCeo_Sponsor_State::active, _active); }
};

}  // namespace DB
