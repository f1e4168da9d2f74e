#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A competition of a season (a division league or a stage of a format).
class Ckyn_league_data : public DAORow<Ckyn_league_data> {
  public:
    static constexpr const char* kTableName = "kyn_league_data";
    int id = 0;
    DbString name;
    DbString type;
    int edition = 0;
    bool finished = false;
    DbString conference;
    int groupp = 0;

    static const ColumnList<Ckyn_league_data>& columns() {
        static const ColumnList<Ckyn_league_data> list{
            {"id", &Ckyn_league_data::id},
            {"name", &Ckyn_league_data::name},
            {"type", &Ckyn_league_data::type},
            {"edition", &Ckyn_league_data::edition},
            {"finished", &Ckyn_league_data::finished},
            {"conference", &Ckyn_league_data::conference},
            {"groupp", &Ckyn_league_data::groupp}};
        return list;
    }
};
using Ckyn_league_dataPtr = std::shared_ptr<Ckyn_league_data>;

class Ckyn_league_dataDAO : public TableAccess<Ckyn_league_data> {};

// A team's standings row in one competition.
class Ckyn_league_team : public DAORow<Ckyn_league_team> {
  public:
    static constexpr const char* kTableName = "kyn_league_team";
    int id = 0;
    int idLeague = 0;
    int idTeam = 0;
    bool eliminated = false;
    int games_played = 0;
    int wins = 0;
    int defeats = 0;
    int ranking_score = 0;
    int rounds_win = 0;
    int rounds_lose = 0;

    static const ColumnList<Ckyn_league_team>& columns() {
        static const ColumnList<Ckyn_league_team> list{
            {"id", &Ckyn_league_team::id},
            {"idLeague", &Ckyn_league_team::idLeague},
            {"idTeam", &Ckyn_league_team::idTeam},
            {"eliminated", &Ckyn_league_team::eliminated},
            {"games_played", &Ckyn_league_team::games_played},
            {"wins", &Ckyn_league_team::wins},
            {"defeats", &Ckyn_league_team::defeats},
            {"ranking_score", &Ckyn_league_team::ranking_score},
            {"rounds_win", &Ckyn_league_team::rounds_win},
            {"rounds_lose", &Ckyn_league_team::rounds_lose}};
        return list;
    }
};
using Ckyn_league_teamPtr = std::shared_ptr<Ckyn_league_team>;

class Ckyn_league_teamDAO : public TableAccess<Ckyn_league_team> {};

}  // namespace DB
