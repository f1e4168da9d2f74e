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
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Team_Data(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                        \
    COLUMN(DbString, name)                            \
    COLUMN(float, money)                              \
    COLUMN(int, ranking)                              \
    COLUMN(int, followers)                            \
    COLUMN(float, followers_hype)                     \
    COLUMN(float, cool)                               \
    COLUMN(DbString, season_objective_id)             \
    COLUMN(float, match_iniciative)                   \
    COLUMN(float, match_scouting)                     \
    COLUMN(float, match_training)                     \
    COLUMN(int, tacticId)                             \
    COLUMN(float, TeamEnergy)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Team_Data)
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
