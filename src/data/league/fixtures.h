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

// The per-match season queries read a competition's matches, the undecided ones and a team's;
// all are indexed, so they cost what a season (or a team's own history) holds, not what the
// whole history does. A match's sides and result must be set before it is stored again.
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
    // The matches that team plays on either side, in table order (team 0: the open sides).
    List fillByTeam(int teamId) const {
        List out;
        byTeam1_.forEachInEither(byTeam2_, teamId, [&out](const RowPtr& match) {
            out.push_back(match);
            return true;
        });
        return out;
    }

  private:
    IntColumnIndex<Ckyn_league_match_data> byLeague_{*this, &Ckyn_league_match_data::idLeague};
    IntColumnIndex<Ckyn_league_match_data> undecided_{*this, &Ckyn_league_match_data::idTeamWinner,
                                                      0};
    IntColumnIndex<Ckyn_league_match_data> byTeam1_{*this, &Ckyn_league_match_data::idTeam1};
    IntColumnIndex<Ckyn_league_match_data> byTeam2_{*this, &Ckyn_league_match_data::idTeam2};
};

}  // namespace DB
