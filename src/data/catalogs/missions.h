#pragma once

// Story missions, their progress and the unlocked story blocks.

#include <memory>
#include <string_view>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A story mission: trigger, up to three objectives and the tutorial it opens.
class CCeo_List_Missions : public DAORow<CCeo_List_Missions> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Missions";
    DbString id;
    int order = 0;
    DbString mission_type;
    bool blocking = false;
    bool isAutoComplete = false;
    DbString title;
    DbString trigger_type;
    DbString trigger_value;
    DbString objective_type1;
    DbString objective_value1;
    DbString objective_type2;
    DbString objective_value2;
    DbString objective_type3;
    DbString objective_value3;
    DbString trigger_tutorial;
    bool has_tutorial_panel = false;
    DbString gui_trigger_tutorial;
    int house_number = 0;

    static const ColumnList<CCeo_List_Missions>& columns() {
        static const ColumnList<CCeo_List_Missions> list{
            {"id", &CCeo_List_Missions::id},
            {"order", &CCeo_List_Missions::order},
            {"mission_type", &CCeo_List_Missions::mission_type},
            {"blocking", &CCeo_List_Missions::blocking},
            {"isAutoComplete", &CCeo_List_Missions::isAutoComplete},
            {"title", &CCeo_List_Missions::title},
            {"trigger_type", &CCeo_List_Missions::trigger_type},
            {"trigger_value", &CCeo_List_Missions::trigger_value},
            {"objective_type1", &CCeo_List_Missions::objective_type1},
            {"objective_value1", &CCeo_List_Missions::objective_value1},
            {"objective_type2", &CCeo_List_Missions::objective_type2},
            {"objective_value2", &CCeo_List_Missions::objective_value2},
            {"objective_type3", &CCeo_List_Missions::objective_type3},
            {"objective_value3", &CCeo_List_Missions::objective_value3},
            {"trigger_tutorial", &CCeo_List_Missions::trigger_tutorial},
            {"has_tutorial_panel", &CCeo_List_Missions::has_tutorial_panel},
            {"gui_trigger_tutorial", &CCeo_List_Missions::gui_trigger_tutorial},
            {"house_number", &CCeo_List_Missions::house_number}};
        return list;
    }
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

class CCeo_List_MissionsDAO : public TableAccess<CCeo_List_Missions> {
  public:
    VANTARO_NAMED_ROWS(VANTARO_MISSION_ROWS)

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
    int id = 0;
    DbString id_mission;
    float amount1 = 0;
    float amount2 = 0;
    float amount3 = 0;
    bool completed = false;
    bool collected = false;

    static const ColumnList<CCeo_Missions>& columns() {
        static const ColumnList<CCeo_Missions> list{{"id", &CCeo_Missions::id},
                                                    {"id_mission", &CCeo_Missions::id_mission},
                                                    {"amount1", &CCeo_Missions::amount1},
                                                    {"amount2", &CCeo_Missions::amount2},
                                                    {"amount3", &CCeo_Missions::amount3},
                                                    {"completed", &CCeo_Missions::completed},
                                                    {"collected", &CCeo_Missions::collected}};
        return list;
    }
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
    int id = 0;
    DbString id_block;

    static const ColumnList<CCeo_HistoryBlocks>& columns() {
        static const ColumnList<CCeo_HistoryBlocks> list{
            {"id", &CCeo_HistoryBlocks::id}, {"id_block", &CCeo_HistoryBlocks::id_block}};
        return list;
    }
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
