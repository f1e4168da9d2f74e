#pragma once

#include <memory>

#include "data/store/column_index.h"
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

// The per-match season queries read a competition's matches and the undecided ones; both are
// indexed, so they cost what a season holds, not what the history does.
class Ckyn_league_match_dataDAO : public TableAccess<Ckyn_league_match_data> {
  public:
    List fillByidLeague(int _idLeague) const { return byLeague_.rowsWith(_idLeague); }
    List fillByidTeamWinner(int _idTeamWinner) const {
        if (_idTeamWinner == 0) return undecided_.rowsWith(0);
        return fillWhere(&Ckyn_league_match_data::idTeamWinner, _idTeamWinner);
    }
    // True when the competition has a match without a winner.
    bool hasUndecidedInLeague(int idLeague) const {
        bool found = false;
        byLeague_.forEach(idLeague, [&found](const RowPtr& match) {
            found = match->idTeamWinner == 0;
            return !found;
        });
        return found;
    }
    List fillByround(int _round) const { return fillWhere(&Ckyn_league_match_data::round, _round); }

  private:
    IntColumnIndex<Ckyn_league_match_data> byLeague_{*this, &Ckyn_league_match_data::idLeague};
    IntColumnIndex<Ckyn_league_match_data> undecided_{*this, &Ckyn_league_match_data::idTeamWinner,
                                                      0};
};

}  // namespace DB
