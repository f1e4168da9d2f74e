#pragma once

#include <memory>

#include "data/league/kyn_league_type.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The time frame of one season, in game days.
class Ckyn_season_data : public DAORow<Ckyn_season_data> {
  public:
    static constexpr const char* kTableName = "kyn_season_data";
    int id = 0;
    int edition = 0;
    float start_date = 0;
    float end_date = 0;

    static const ColumnList<Ckyn_season_data>& columns() {
        static const ColumnList<Ckyn_season_data> list{
            {"id", &Ckyn_season_data::id},
            {"edition", &Ckyn_season_data::edition},
            {"start_date", &Ckyn_season_data::start_date},
            {"end_date", &Ckyn_season_data::end_date}};
        return list;
    }
};
using Ckyn_season_dataPtr = std::shared_ptr<Ckyn_season_data>;

class Ckyn_season_dataDAO : public TableAccess<Ckyn_season_data> {
  public:
    Ckyn_season_dataPtr getByedition(int _edition) const {
        return findFirst(&Ckyn_season_data::edition, _edition);
    }
};

// The time frame of one pre-season and its window days, in game days.
class Ckyn_pre_season_data : public DAORow<Ckyn_pre_season_data> {
  public:
    static constexpr const char* kTableName = "kyn_pre_season_data";
    int id = 0;
    int edition = 0;
    float start_date = 0;
    float end_date = 0;
    float change_house_start = 0;
    float fichajes_start = 0;
    float fichajes_end = 0;

    static const ColumnList<Ckyn_pre_season_data>& columns() {
        static const ColumnList<Ckyn_pre_season_data> list{
            {"id", &Ckyn_pre_season_data::id},
            {"edition", &Ckyn_pre_season_data::edition},
            {"start_date", &Ckyn_pre_season_data::start_date},
            {"end_date", &Ckyn_pre_season_data::end_date},
            {"change_house_start", &Ckyn_pre_season_data::change_house_start},
            {"fichajes_start", &Ckyn_pre_season_data::fichajes_start},
            {"fichajes_end", &Ckyn_pre_season_data::fichajes_end}};
        return list;
    }
};
using Ckyn_pre_season_dataPtr = std::shared_ptr<Ckyn_pre_season_data>;

class Ckyn_pre_season_dataDAO : public TableAccess<Ckyn_pre_season_data> {
  public:
    Ckyn_pre_season_dataPtr getByedition(int _edition) const {
        return findFirst(&Ckyn_pre_season_data::edition, _edition);
    }

    // The day marker of that day, from the pre-season row of the next season, else of the
    // current one; CorvelCup for an unmarked day or without a row.
    static KYNLeagueType GetDayType(float time);
    // Whether now lies after the end of the pre-season (the next season's row, else the
    // current season's); false without a row.
    static bool IsPreSeasonEnded();
    // Open the window on its opening day and close it on the transfer window's last day,
    // then tell whether it is open; other days leave the flag as it is.
    static bool CheckPreSeason_FichajesEnabled();
    static bool CheckPreSeason_ChangeHouseEnabled();
};

}  // namespace DB
