#pragma once

#include <memory>
#include <string>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The player's club: its id, name and standing values.
class CCeo_Team_Data : public DAORow<CCeo_Team_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_Team_Data";
    SetOnceId<int> id;
    DbString name;
    float money = 0;
    int ranking = 0;
    int followers = 0;
    float followers_hype = 0;
    float cool = 0;
    DbString season_objective_id;
    float match_iniciative = 0;
    float match_scouting = 0;
    float match_training = 0;
    int tacticId = 0;
    float TeamEnergy = 0;

    static const ColumnList<CCeo_Team_Data>& columns() {
        static const ColumnList<CCeo_Team_Data> list{
            {"id", &CCeo_Team_Data::id},
            {"name", &CCeo_Team_Data::name},
            {"money", &CCeo_Team_Data::money},
            {"ranking", &CCeo_Team_Data::ranking},
            {"followers", &CCeo_Team_Data::followers},
            {"followers_hype", &CCeo_Team_Data::followers_hype},
            {"cool", &CCeo_Team_Data::cool},
            {"season_objective_id", &CCeo_Team_Data::season_objective_id},
            {"match_iniciative", &CCeo_Team_Data::match_iniciative},
            {"match_scouting", &CCeo_Team_Data::match_scouting},
            {"match_training", &CCeo_Team_Data::match_training},
            {"tacticId", &CCeo_Team_Data::tacticId},
            {"TeamEnergy", &CCeo_Team_Data::TeamEnergy}};
        return list;
    }
};
using CCeo_Team_DataPtr = std::shared_ptr<CCeo_Team_Data>;

class CCeo_Team_DataDAO : public TableAccess<CCeo_Team_Data> {
  public:
    // The index in the tactics list of the tactic a club starts with.
    static constexpr size_t kDefaultTacticIndex = 7;

    // A new game's club (an existing team chosen, or a new club finished): every row is
    // deleted, a new row with that id and name is saved and "mode_CEO_team_id" takes the id.
    static CCeo_Team_DataPtr CreateClub(int teamId, const std::string& name);
    // A change of club during a game: "mode_CEO_team_id" takes the id; without a row of that id
    // every row is deleted and a row with only the id is saved. The row's season objective
    // becomes "desconocido" and its followers a tenth into the "desconocido" fame range.
    static CCeo_Team_DataPtr ChangeClub(int teamId);
    // A club without a tactic takes the default one of the tactics list; a list too short to
    // hold it leaves the tactic unset, with a warning.
    static void EnsureTactic(CCeo_Team_Data& row);

  private:
    static void deleteAll();
};

}  // namespace DB
