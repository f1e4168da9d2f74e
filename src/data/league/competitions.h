#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A competition of a season (a division league or a stage of a format).
class Ckyn_league_data : public DAORow<Ckyn_league_data> {
  public:
    static constexpr const char* kTableName = "kyn_league_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_league_data(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(DbString, name)                              \
    COLUMN(DbString, type)                              \
    COLUMN(int, edition)                                \
    COLUMN(bool, finished)                              \
    COLUMN(DbString, conference)                        \
    COLUMN(int, groupp)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_league_data)
};
using Ckyn_league_dataPtr = std::shared_ptr<Ckyn_league_data>;

class Ckyn_league_dataDAO : public TableAccess<Ckyn_league_data> {};

// A team's standings row in one competition.
class Ckyn_league_team : public DAORow<Ckyn_league_team> {
  public:
    static constexpr const char* kTableName = "kyn_league_team";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_league_team(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, idLeague)                               \
    COLUMN(int, idTeam)                                 \
    COLUMN(bool, eliminated)                            \
    COLUMN(int, games_played)                           \
    COLUMN(int, wins)                                   \
    COLUMN(int, defeats)                                \
    COLUMN(int, ranking_score)                          \
    COLUMN(int, rounds_win)                             \
    COLUMN(int, rounds_lose)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_league_team)
};
using Ckyn_league_teamPtr = std::shared_ptr<Ckyn_league_team>;

class Ckyn_league_teamDAO : public TableAccess<Ckyn_league_team> {};

}  // namespace DB
