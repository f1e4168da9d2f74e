/*
 * Holds the typed rows of three catalogs behind the gamers of a new game: starting positions with
 * captaincy, a list of default gamers, and skill weights by position. BDInitializer copies the
 * first into live gamer records. When skills are rolled later, the natural_position of such a
 * record serves as the id in the weight table.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An initial gamer's positions and captaincy.
class CCeo_List_Init_Gamer_Data : public DAORow<CCeo_List_Init_Gamer_Data> {
  public:
    // natural_position must match the id of a Ceo_List_Position_Skill_Bonus row for the weights to
    // count; without a match the skills are rolled with all weights 1.
    static constexpr const char* kTableName = "Ceo_List_Init_Gamer_Data";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Gamer_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, natural_position)                                \
    COLUMN(int, current_position)                                \
    COLUMN(bool, isCaptain)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Gamer_Data)
};
using CCeo_List_Init_Gamer_DataPtr = std::shared_ptr<CCeo_List_Init_Gamer_Data>;

class CCeo_List_Init_Gamer_DataDAO : public TableAccess<CCeo_List_Init_Gamer_Data> {};

// A gamer of the tutorial's default team.
class CCeo_List_Gamer_Default : public DAORow<CCeo_List_Gamer_Default> {
  public:
    // The row has an id of its own and names the gamer in gamerId, so getByid on this table does
    // not search by gamer.
    static constexpr const char* kTableName = "Ceo_List_Gamer_Default";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Gamer_Default(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(int, gamerId)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Gamer_Default)
};
using CCeo_List_Gamer_DefaultPtr = std::shared_ptr<CCeo_List_Gamer_Default>;

class CCeo_List_Gamer_DefaultDAO : public TableAccess<CCeo_List_Gamer_Default> {};

// The first-skill weights of one lane position.
class CCeo_List_Position_Skill_Bonus : public DAORow<CCeo_List_Position_Skill_Bonus> {
  public:
    // The id is a position number. setInitAttributes takes Skill1 to Skill4 from here, one weight
    // for each skill it rolls, and a weight of 1 leaves the roll unchanged.
    static constexpr const char* kTableName = "Ceo_List_Position_Skill_Bonus";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Position_Skill_Bonus(COLUMN, KEYED) \
    COLUMN(int, id)                                                   \
    COLUMN(float, Skill1)                                             \
    COLUMN(float, Skill2)                                             \
    COLUMN(float, Skill3)                                             \
    COLUMN(float, Skill4)                                             \
    COLUMN(float, Skill5)                                             \
    COLUMN(float, Skill6)                                             \
    COLUMN(float, Skill7)                                             \
    COLUMN(float, Skill8)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Position_Skill_Bonus)
};
using CCeo_List_Position_Skill_BonusPtr = std::shared_ptr<CCeo_List_Position_Skill_Bonus>;

class CCeo_List_Position_Skill_BonusDAO : public TableAccess<CCeo_List_Position_Skill_Bonus> {};

}  // namespace DB
