#pragma once

#include <memory>
#include <string>

#include "data/league/kyn_league_type.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One season of the manager's career record.
class CCeo_Season_History_Ceo : public DAORow<CCeo_Season_History_Ceo> {
  public:
    static constexpr const char* kTableName = "Ceo_Season_History_Ceo";
    int id = 0;
    int season = 0;
    int team_id = 0;
    DbString objective_id;
    int objective_completed = 0;
    DbString league_type;
    int ended = 0;
    int matches = 0;
    int wins = 0;
    int loses = 0;
    int cups = 0;
    float score = 0;

    static const ColumnList<CCeo_Season_History_Ceo>& columns() {
        static const ColumnList<CCeo_Season_History_Ceo> list{
            {"id", &CCeo_Season_History_Ceo::id},
            {"season", &CCeo_Season_History_Ceo::season},
            {"team_id", &CCeo_Season_History_Ceo::team_id},
            {"objective_id", &CCeo_Season_History_Ceo::objective_id},
            {"objective_completed", &CCeo_Season_History_Ceo::objective_completed},
            {"league_type", &CCeo_Season_History_Ceo::league_type},
            {"ended", &CCeo_Season_History_Ceo::ended},
            {"matches", &CCeo_Season_History_Ceo::matches},
            {"wins", &CCeo_Season_History_Ceo::wins},
            {"loses", &CCeo_Season_History_Ceo::loses},
            {"cups", &CCeo_Season_History_Ceo::cups},
            {"score", &CCeo_Season_History_Ceo::score}};
        return list;
    }
};
using CCeo_Season_History_CeoPtr = std::shared_ptr<CCeo_Season_History_Ceo>;

class CCeo_Season_History_CeoDAO : public TableAccess<CCeo_Season_History_Ceo> {
  public:
    // The objective id of the top division's "top three" sponsor objective, and its key there.
    static constexpr int kTopThreeObjectiveId = 2;
    static constexpr const char* kTopThreeObjectiveKey = "_ui_objetive_sponsors_top_three";

    // The first row of that season in table order, or none.
    CCeo_Season_History_CeoPtr getByseason(int season) const {
        return findFirst(&CCeo_Season_History_Ceo::season, season);
    }

    // The row that a season start records: the club, its division and the sponsor objective's
    // key (the top three key for objective 2 in the top division), all counts 0.
    static CCeo_Season_History_CeoPtr CreateSeasonStartRow(int season, int teamId,
                                                           const std::string& objectiveLocale,
                                                           int objectiveId, KYNLeagueType division);
    // The season's row; when missing, one without objective is made with a warning (it should
    // have come with the season start).
    static CCeo_Season_History_CeoPtr GetOrCreateSeasonRow(int season, int teamId,
                                                           const std::string& division);
};

}  // namespace DB
