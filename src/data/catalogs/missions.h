#pragma once

// Story missions, their progress and the unlocked story blocks.

#include <memory>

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

class CCeo_List_MissionsDAO : public TableAccess<CCeo_List_Missions> {};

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

class CCeo_MissionsDAO : public TableAccess<CCeo_Missions> {};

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

class CCeo_HistoryBlocksDAO : public TableAccess<CCeo_HistoryBlocks> {};

}  // namespace DB
