#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An initial gamer's positions and captaincy.
class CCeo_List_Init_Gamer_Data : public DAORow<CCeo_List_Init_Gamer_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Gamer_Data";
    int id = 0;
    int natural_position = 0;
    int current_position = 0;
    bool isCaptain = false;

    static const ColumnList<CCeo_List_Init_Gamer_Data>& columns() {
        static const ColumnList<CCeo_List_Init_Gamer_Data> list{
            {"id", &CCeo_List_Init_Gamer_Data::id},
            {"natural_position", &CCeo_List_Init_Gamer_Data::natural_position},
            {"current_position", &CCeo_List_Init_Gamer_Data::current_position},
            {"isCaptain", &CCeo_List_Init_Gamer_Data::isCaptain}};
        return list;
    }
};
using CCeo_List_Init_Gamer_DataPtr = std::shared_ptr<CCeo_List_Init_Gamer_Data>;

class CCeo_List_Init_Gamer_DataDAO : public TableAccess<CCeo_List_Init_Gamer_Data> {};

// A gamer of the tutorial's default team.
class CCeo_List_Gamer_Default : public DAORow<CCeo_List_Gamer_Default> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Gamer_Default";
    int id = 0;
    int gamerId = 0;

    static const ColumnList<CCeo_List_Gamer_Default>& columns() {
        static const ColumnList<CCeo_List_Gamer_Default> list{
            {"id", &CCeo_List_Gamer_Default::id}, {"gamerId", &CCeo_List_Gamer_Default::gamerId}};
        return list;
    }
};
using CCeo_List_Gamer_DefaultPtr = std::shared_ptr<CCeo_List_Gamer_Default>;

class CCeo_List_Gamer_DefaultDAO : public TableAccess<CCeo_List_Gamer_Default> {};

// The first-skill weights of one lane position.
class CCeo_List_Position_Skill_Bonus : public DAORow<CCeo_List_Position_Skill_Bonus> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Position_Skill_Bonus";
    int id = 0;
    float Skill1 = 0;
    float Skill2 = 0;
    float Skill3 = 0;
    float Skill4 = 0;
    float Skill5 = 0;
    float Skill6 = 0;
    float Skill7 = 0;
    float Skill8 = 0;

    static const ColumnList<CCeo_List_Position_Skill_Bonus>& columns() {
        static const ColumnList<CCeo_List_Position_Skill_Bonus> list{
            {"id", &CCeo_List_Position_Skill_Bonus::id},
            {"Skill1", &CCeo_List_Position_Skill_Bonus::Skill1},
            {"Skill2", &CCeo_List_Position_Skill_Bonus::Skill2},
            {"Skill3", &CCeo_List_Position_Skill_Bonus::Skill3},
            {"Skill4", &CCeo_List_Position_Skill_Bonus::Skill4},
            {"Skill5", &CCeo_List_Position_Skill_Bonus::Skill5},
            {"Skill6", &CCeo_List_Position_Skill_Bonus::Skill6},
            {"Skill7", &CCeo_List_Position_Skill_Bonus::Skill7},
            {"Skill8", &CCeo_List_Position_Skill_Bonus::Skill8}};
        return list;
    }
};
using CCeo_List_Position_Skill_BonusPtr = std::shared_ptr<CCeo_List_Position_Skill_Bonus>;

class CCeo_List_Position_Skill_BonusDAO : public TableAccess<CCeo_List_Position_Skill_Bonus> {};

}  // namespace DB
