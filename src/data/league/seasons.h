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
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_season_data(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, edition)                                \
    COLUMN(float, start_date)                           \
    COLUMN(float, end_date)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_season_data)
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
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_pre_season_data(COLUMN, KEYED) \
    COLUMN(int, id)                                         \
    COLUMN(int, edition)                                    \
    COLUMN(float, start_date)                               \
    COLUMN(float, end_date)                                 \
    COLUMN(float, change_house_start)                       \
    COLUMN(float, fichajes_start)                           \
    COLUMN(float, fichajes_end)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_pre_season_data)
};
using Ckyn_pre_season_dataPtr = std::shared_ptr<Ckyn_pre_season_data>;

class Ckyn_pre_season_dataDAO : public TableAccess<Ckyn_pre_season_data> {
  public:
    Ckyn_pre_season_dataPtr getByedition(int _edition) const {
        return findFirst(&Ckyn_pre_season_data::edition, _edition);
    }

    // The day marker of that day, from the pre-season row of the next season, else of the
    // current one; CorvelCup for an unmarked day or without a row.
    static DB::KYNLeagueType GetDayType(float time);
    // Whether now lies after the end of the pre-season (the next season's row, else the
    // current season's); false without a row.
    static bool IsPreSeasonEnded();
    // Open the window on its opening day and close it on the transfer window's last day,
    // then tell whether it is open; other days leave the flag as it is.
    static bool CheckPreSeason_FichajesEnabled();
    static bool CheckPreSeason_ChangeHouseEnabled();
};

}  // namespace DB
