#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A match of the league world, played or to be played.
class Ckyn_league_match_data : public DAORow<Ckyn_league_match_data> {
  public:
    static constexpr const char* kTableName = "kyn_league_match_data";
    int id = 0;
    int idLeague = 0;
    int idTeam1 = 0;
    int idTeam2 = 0;
    int idTeamWinner = 0;
    int round = 0;
    int idRow = 0;
    float date = 0;
    int scoreTeam1 = 0;
    int scoreTeam2 = 0;
    int team_followers_change = 0;

    static const ColumnList<Ckyn_league_match_data>& columns() {
        static const ColumnList<Ckyn_league_match_data> list{
            {"id", &Ckyn_league_match_data::id},
            {"idLeague", &Ckyn_league_match_data::idLeague},
            {"idTeam1", &Ckyn_league_match_data::idTeam1},
            {"idTeam2", &Ckyn_league_match_data::idTeam2},
            {"idTeamWinner", &Ckyn_league_match_data::idTeamWinner},
            {"round", &Ckyn_league_match_data::round},
            {"idRow", &Ckyn_league_match_data::idRow},
            {"date", &Ckyn_league_match_data::date},
            {"scoreTeam1", &Ckyn_league_match_data::scoreTeam1},
            {"scoreTeam2", &Ckyn_league_match_data::scoreTeam2},
            {"team_followers_change", &Ckyn_league_match_data::team_followers_change}};
        return list;
    }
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
