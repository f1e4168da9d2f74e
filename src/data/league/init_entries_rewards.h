#pragma once

#include <memory>
#include <string>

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

class CKYN_Init_Teams_LeagueDAO : public TableAccess<CKYN_Init_Teams_League> {
  public:
    List fillByleague_type(const std::string& _league_type) const {
        return fillWhere(&CKYN_Init_Teams_League::league_type, _league_type);
    }
};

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

class CKYN_League_RewardsDAO : public TableAccess<CKYN_League_Rewards> {
  public:
    List fillBytype(const std::string& _type) const {
        return fillWhere(&CKYN_League_Rewards::type, _type);
    }
    // The cash of the first row of the type, in table order, whose range holds the place; 0
    // when none does.
    int getCashForPlace(const std::string& type, int place) const;
    // The rows of the type in place order: by min_pos, rows of equal min_pos in table order.
    List fillBytypeInPlaceOrder(const std::string& type) const;
};

}  // namespace DB
