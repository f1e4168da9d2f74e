#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An initial entry of a team into a league type and conference.
class CKYN_Init_Teams_League : public DAORow<CKYN_Init_Teams_League> {
  public:
    static constexpr const char* kTableName = "KYN_Init_Teams_League";
    // clang-format off
#define VANTARO_COLUMNS_CKYN_Init_Teams_League(COLUMN, KEYED) \
    COLUMN(int, id)                                           \
    COLUMN(int, id_team)                                      \
    COLUMN(DbString, league_type)                             \
    COLUMN(DbString, conference)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKYN_Init_Teams_League)
};
using CKYN_Init_Teams_LeaguePtr = std::shared_ptr<CKYN_Init_Teams_League>;

class CKYN_Init_Teams_LeagueDAO : public TableAccess<CKYN_Init_Teams_League> {};

// The prize money of a range of final places in a league type.
class CKYN_League_Rewards : public DAORow<CKYN_League_Rewards> {
  public:
    static constexpr const char* kTableName = "KYN_League_Rewards";
    // clang-format off
#define VANTARO_COLUMNS_CKYN_League_Rewards(COLUMN, KEYED) \
    COLUMN(int, id)                                        \
    COLUMN(DbString, type)                                 \
    COLUMN(int, cash)                                      \
    COLUMN(int, min_pos)                                   \
    COLUMN(int, max_pos)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKYN_League_Rewards)
};
using CKYN_League_RewardsPtr = std::shared_ptr<CKYN_League_Rewards>;

class CKYN_League_RewardsDAO : public TableAccess<CKYN_League_Rewards> {};

}  // namespace DB
