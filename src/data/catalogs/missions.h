#pragma once

// Story missions, their progress and the unlocked story blocks.

#include <memory>
#include <string_view>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A story mission: trigger, up to three objectives and the tutorial it opens.
class CCeo_List_Missions : public DAORow<CCeo_List_Missions> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Missions";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Missions(COLUMN, KEYED) \
    COLUMN(DbString, id)                                  \
    COLUMN(int, order)                                    \
    COLUMN(DbString, mission_type)                        \
    COLUMN(bool, blocking)                                \
    COLUMN(bool, isAutoComplete)                          \
    COLUMN(DbString, title)                               \
    COLUMN(DbString, trigger_type)                        \
    COLUMN(DbString, trigger_value)                       \
    COLUMN(DbString, objective_type1)                     \
    COLUMN(DbString, objective_value1)                    \
    COLUMN(DbString, objective_type2)                     \
    COLUMN(DbString, objective_value2)                    \
    COLUMN(DbString, objective_type3)                     \
    COLUMN(DbString, objective_value3)                    \
    COLUMN(DbString, trigger_tutorial)                    \
    COLUMN(bool, has_tutorial_panel)                      \
    COLUMN(DbString, gui_trigger_tutorial)                \
    COLUMN(int, house_number)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Missions)
};
using CCeo_List_MissionsPtr = std::shared_ptr<CCeo_List_Missions>;

// The missions bound by name at every load, in binding order.
// clang-format off
#define VANTARO_MISSION_ROWS(X) \
    X(TASK_MOVE_CAMERA) \
    X(NEXT_MATCH) \
    X(TASK_SCOUTING) \
    X(TRAIN_INICIATIVE_PREVIOUS) \
    X(TASK_TRAIN_INICIATIVE) \
    X(TASK_REST) \
    X(PREPARE_MATCH) \
    X(END_DAY) \
    X(TASK_SCOUTING_2) \
    X(TRAIN_2_PREVIOUS) \
    X(TASK_TRAIN_2) \
    X(AFTER_TRAIN) \
    X(TASK_TRAIN) \
    X(PREPARE_MATCH_2) \
    X(TASK_MATCH) \
    X(TASK_PRE_MATCH) \
    X(TASK_PRE_MATCH_RESOLVE) \
    X(MATCH_END) \
    X(FIRST_TOURNAMENT) \
    X(WIN_MATCHES_1) \
    X(TASK_SCOUTING_3) \
    X(OPEN_STRATEGY_PREVIOUS) \
    X(RIVAL_FORMATION) \
    X(TASK_MARKETING) \
    X(REACH_CASH_1) \
    X(REACH_FOLLOWERS_1) \
    X(RESOLVE_ANGRY) \
    X(RESOLVE_ANGRY_2) \
    X(RESOLVE_ANGRY_3) \
    X(ANGRY_RESOLVED) \
    X(TASK_OPEN_STRATEGY_2) \
    X(RIVAL_TEAM_LEVEL) \
    X(TASK_SCOUTING_4) \
    X(TASK_OPEN_STRATEGY_3) \
    X(RIVAL_HEROES) \
    X(TASK_OPEN_PLAYER) \
    X(TASK_ASSIGN_POINT) \
    X(TASK_SPECIAL_CHARACTER_1) \
    X(TASK_SPECIAL_CHARACTER_2) \
    X(COMPLETE_FIRST_TOURNAMENT) \
    X(FIRST_MATCH_PLAY_PREVIOUS) \
    X(FIRST_MATCH_PLAY) \
    X(TASK_PRE_MATCH_PLAY) \
    X(MATCH_START) \
    X(GO_TO_TOURNAMENT) \
    X(TASK_CREATE_TEAM) \
    X(TASK_SELECT_SPONSOR) \
    X(CREATE_TEAM_SALARIES) \
    X(WEB_LEAGUES) \
    X(TASK_HIRE_COACH) \
    X(HIRE_COACH_LIST) \
    X(TASK_OPEN_STRATEGY) \
    X(TASK_SELECT_TACTIC) \
    X(TASK_SELECT_TACTIC_2) \
    X(TASK_SELECT_TACTIC_OUT) \
    X(TASK_BAN_HEROES) \
    X(TASK_PICK_HEROES) \
    X(TASK_BAN_PLAYER) \
    X(TASK_OPEN_MARKET) \
    X(TASK_HIRE_PLAYER) \
    X(TASK_OPEN_PROFILE_NPC) \
    X(TASK_PLAYER_PROGRESSION) \
    X(PLAYER_NEGOTIATION) \
    X(TASK_OPEN_LINEUP) \
    X(TASK_GO_TO_LINEUP) \
    X(TASK_CHANGE_LINEUP) \
    X(TASK_LINEUP_CAPTAIN) \
    X(PLAYER_CAPTAIN) \
    X(TASK_OPEN_PLAYER_HEROES) \
    X(TASK_GO_HEROES_PROFILE) \
    X(HEROES_PROFILE) \
    X(TASK_FIRST_CEO_POINT) \
    X(TASK_HOUSES_TAB) \
    X(INFO_HOUSES) \
    X(CEO_PROFILE) \
    X(TASK_BROKEN_STRUCTURE) \
    X(TASK_OPEN_STRUCTURE) \
    X(IMPROVE_STRUCTURE) \
    X(STRUCTURES_REPAIR) \
    X(IMPROVE_STRUCTURE_MISSION) \
    X(TASK_RELATION_TEAMS) \
    X(TASK_GO_TO_TEAM_PROFILE) \
    X(TASK_HIRE_MKT) \
    X(TASK_HIRE_PSYCHOLOGIST) \
    X(TASK_PRESEASON_MOVEHOUSE) \
    X(TASK_PRESEASON_HUD) \
    X(TASK_DIETS_POPUP) \
    X(TASK_DIETS_MISSION) \
    X(TASK_PRESEASON_SPONSORS)
// clang-format on

class CCeo_List_MissionsDAO : public NamedRowTable<CCeo_List_Missions> {
  public:
    VANTARO_MISSION_ROWS(VANTARO_NAMED_ROW)

    // The first mission (map order) that opens that tutorial, or none.
    RowPtr getBytrigger_tutorial(std::string_view tutorial) const {
        return findFirst(&CCeo_List_Missions::trigger_tutorial, tutorial);
    }
    List fillBytrigger_type(std::string_view type) const {
        return fillWhere(&CCeo_List_Missions::trigger_type, type);
    }
    List fillBytrigger_value(std::string_view value) const {
        return fillWhere(&CCeo_List_Missions::trigger_value, value);
    }
};

// The progress of one started mission.
class CCeo_Missions : public DAORow<CCeo_Missions> {
  public:
    static constexpr const char* kTableName = "Ceo_Missions";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Missions(COLUMN, KEYED) \
    COLUMN(int, id)                                  \
    COLUMN(DbString, id_mission)                     \
    COLUMN(float, amount1)                           \
    COLUMN(float, amount2)                           \
    COLUMN(float, amount3)                           \
    COLUMN(bool, completed)                          \
    COLUMN(bool, collected)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Missions)
};
using CCeo_MissionsPtr = std::shared_ptr<CCeo_Missions>;

class CCeo_MissionsDAO : public TableAccess<CCeo_Missions> {
  public:
    // The first progress row (map order) of that mission, or none.
    RowPtr getByid_mission(std::string_view mission) const {
        return findFirst(&CCeo_Missions::id_mission, mission);
    }
    List fillBycollected(bool collected) const {
        return fillWhere(&CCeo_Missions::collected, collected);
    }

    // The mission has a progress row whose `completed` is set (no row: not completed).
    static bool isMissionCompleted(std::string_view mission);
    // Whether objective slot `slot` (1 to 3) of the mission is reached by the progress row: a
    // "NONE" slot always is; an ordinary slot when its amount, truncated, reaches the whole
    // number of its target; a "COMPLETE_MISSION" slot when the awaited mission's own first slot
    // is reached (an awaited mission without progress row is not).
    static bool isObjectiveReached(const CCeo_List_Missions& mission, const CCeo_Missions& progress,
                                   int slot);
    // Every slot of the mission is reached.
    static bool areObjectivesReached(const CCeo_List_Missions& mission,
                                     const CCeo_Missions& progress);
};

// One unlocked story block.
class CCeo_HistoryBlocks : public DAORow<CCeo_HistoryBlocks> {
  public:
    static constexpr const char* kTableName = "Ceo_HistoryBlocks";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_HistoryBlocks(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(DbString, id_block)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_HistoryBlocks)
};
using CCeo_HistoryBlocksPtr = std::shared_ptr<CCeo_HistoryBlocks>;

class CCeo_HistoryBlocksDAO : public TableAccess<CCeo_HistoryBlocks> {
  public:
    // The first row (map order) of that block, or none.
    RowPtr getByid_block(std::string_view block) const {
        return findFirst(&CCeo_HistoryBlocks::id_block, block);
    }

    // A block is unlocked exactly when a row with its name exists.
    static bool isHistoryBlockUnlocked(std::string_view block);
    // Saves a row for the block unless it has one; true when a row was added (the caller then
    // announces the unlock).
    static bool unlockHistoryBlock(std::string_view block);
};

}  // namespace DB
