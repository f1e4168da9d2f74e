#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team that may enter the world of a new game.
class CCeo_List_Init_Teams_Data : public DAORow<CCeo_List_Init_Teams_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Data";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Teams_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, team_level)                                      \
    COLUMN(DbString, name)                                       \
    COLUMN(DbString, invented_name)                              \
    COLUMN(bool, real_licence)                                   \
    COLUMN(DbString, conference)                                 \
    COLUMN(int, id_country)                                      \
    COLUMN(DbString, torso_material)                             \
    COLUMN(DbString, CEO_name)                                   \
    COLUMN(DbString, icon)                                       \
    COLUMN(DbString, prefab)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Teams_Data)
};
using CCeo_List_Init_Teams_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Data>;

class CCeo_List_Init_Teams_DataDAO : public TableAccess<CCeo_List_Init_Teams_Data> {};

// The shirt and logo design of an initial team.
class CCeo_List_Init_Teams_Customize_Data : public DAORow<CCeo_List_Init_Teams_Customize_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Customize_Data";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Teams_Customize_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                                        \
    COLUMN(int, tshirt_team)                                               \
    COLUMN(DbString, shirt_color_01)                                       \
    COLUMN(DbString, shirt_color_02)                                       \
    COLUMN(DbString, shirt_color_03)                                       \
    COLUMN(DbString, logo_color_01)                                        \
    COLUMN(DbString, logo_color_02)                                        \
    COLUMN(DbString, logo_color_03)                                        \
    COLUMN(int, logo_background)                                           \
    COLUMN(int, logo_screen)                                               \
    COLUMN(int, logo_icon)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Teams_Customize_Data)
};
using CCeo_List_Init_Teams_Customize_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Customize_Data>;

class CCeo_List_Init_Teams_Customize_DataDAO
    : public TableAccess<CCeo_List_Init_Teams_Customize_Data> {};

// An initial contract: a gamer in a team, or a free agent (team 0).
class CCeo_List_Init_team_members : public DAORow<CCeo_List_Init_team_members> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_team_members";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_team_members(COLUMN, KEYED) \
    COLUMN(int, id)                                                \
    COLUMN(int, id_gamer)                                          \
    COLUMN(int, id_team)                                           \
    COLUMN(DbString, role)                                         \
    COLUMN(DbString, contract_role)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_team_members)
};
using CCeo_List_Init_team_membersPtr = std::shared_ptr<CCeo_List_Init_team_members>;

class CCeo_List_Init_team_membersDAO : public TableAccess<CCeo_List_Init_team_members> {};

}  // namespace DB
