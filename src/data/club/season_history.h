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
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Season_History_Ceo(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(int, season)                                        \
    COLUMN(int, team_id)                                       \
    COLUMN(DbString, objective_id)                             \
    COLUMN(int, objective_completed)                           \
    COLUMN(DbString, league_type)                              \
    COLUMN(int, ended)                                         \
    COLUMN(int, matches)                                       \
    COLUMN(int, wins)                                          \
    COLUMN(int, loses)                                         \
    COLUMN(int, cups)                                          \
    COLUMN(float, score)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Season_History_Ceo)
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
                                                           int objectiveId,
                                                           DB::KYNLeagueType division);
    // The season's row; when missing, one without objective is made with a warning (it should
    // have come with the season start).
    static CCeo_Season_History_CeoPtr GetOrCreateSeasonRow(int season, int teamId,
                                                           const std::string& division);
};

}  // namespace DB
