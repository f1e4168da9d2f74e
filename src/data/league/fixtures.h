#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A match of the league world, played or to be played.
class Ckyn_league_match_data : public DAORow<Ckyn_league_match_data> {
  public:
    static constexpr const char* kTableName = "kyn_league_match_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_league_match_data(COLUMN, KEYED) \
    COLUMN(int, id)                                           \
    COLUMN(int, idLeague)                                     \
    COLUMN(int, idTeam1)                                      \
    COLUMN(int, idTeam2)                                      \
    COLUMN(int, idTeamWinner)                                 \
    COLUMN(int, round)                                        \
    COLUMN(int, idRow)                                        \
    COLUMN(float, date)                                       \
    COLUMN(int, scoreTeam1)                                   \
    COLUMN(int, scoreTeam2)                                   \
    COLUMN(int, team_followers_change)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_league_match_data)
};
using Ckyn_league_match_dataPtr = std::shared_ptr<Ckyn_league_match_data>;

class Ckyn_league_match_dataDAO : public TableAccess<Ckyn_league_match_data> {
  public:
    List fillByidLeague(int _idLeague) const {
        return fillWhere(&Ckyn_league_match_data::idLeague, _idLeague);
    }
    List fillByidTeamWinner(int _idTeamWinner) const {
        return fillWhere(&Ckyn_league_match_data::idTeamWinner, _idTeamWinner);
    }
    List fillByround(int _round) const { return fillWhere(&Ckyn_league_match_data::round, _round); }
};

}  // namespace DB
