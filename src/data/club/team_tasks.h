#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One team task: its points and energy change per gamer per 300 game minutes.
class CCeo_List_Team_Tasks : public DAORow<CCeo_List_Team_Tasks> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Team_Tasks";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Team_Tasks(COLUMN, KEYED) \
    COLUMN(DbString, id)                                    \
    COLUMN(float, bonus_points)                             \
    COLUMN(float, energy)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Team_Tasks)
};
using CCeo_List_Team_TasksPtr = std::shared_ptr<CCeo_List_Team_Tasks>;

// clang-format off
#define VANTARO_TEAM_TASK_ROWS(X) \
    X(team_play_match) \
    X(team_training_skills) \
    X(team_training_heroes) \
    X(team_analisys) \
    X(team_marketing) \
    X(team_meeting) \
    X(team_team_building) \
    X(team_eat) \
    X(team_rest) \
    X(team_scouting) \
    X(team_communication) \
    X(team_sleep)
// clang-format on

class CCeo_List_Team_TasksDAO : public NamedRowTable<CCeo_List_Team_Tasks> {
  public:
    // The tasks by key, bound at every load (none when the data lacks the key).
    VANTARO_TEAM_TASK_ROWS(VANTARO_NAMED_ROW)
};

}  // namespace DB
