#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team that may enter the world of a new game.
class CCeo_List_Init_Teams_Data : public DAORow<CCeo_List_Init_Teams_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Data";
    int id = 0;
    int team_level = 0;
    DbString name;
    DbString invented_name;
    bool real_licence = false;
    DbString conference;
    int id_country = 0;
    DbString torso_material;
    DbString CEO_name;
    DbString icon;
    DbString prefab;

    static const ColumnList<CCeo_List_Init_Teams_Data>& columns() {
        static const ColumnList<CCeo_List_Init_Teams_Data> list{
            {"id", &CCeo_List_Init_Teams_Data::id},
            {"team_level", &CCeo_List_Init_Teams_Data::team_level},
            {"name", &CCeo_List_Init_Teams_Data::name},
            {"invented_name", &CCeo_List_Init_Teams_Data::invented_name},
            {"real_licence", &CCeo_List_Init_Teams_Data::real_licence},
            {"conference", &CCeo_List_Init_Teams_Data::conference},
            {"id_country", &CCeo_List_Init_Teams_Data::id_country},
            {"torso_material", &CCeo_List_Init_Teams_Data::torso_material},
            {"CEO_name", &CCeo_List_Init_Teams_Data::CEO_name},
            {"icon", &CCeo_List_Init_Teams_Data::icon},
            {"prefab", &CCeo_List_Init_Teams_Data::prefab}};
        return list;
    }
};
using CCeo_List_Init_Teams_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Data>;

class CCeo_List_Init_Teams_DataDAO : public TableAccess<CCeo_List_Init_Teams_Data> {};

// The shirt and logo design of an initial team.
class CCeo_List_Init_Teams_Customize_Data : public DAORow<CCeo_List_Init_Teams_Customize_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Customize_Data";
    int id = 0;
    int tshirt_team = 0;
    DbString shirt_color_01;
    DbString shirt_color_02;
    DbString shirt_color_03;
    DbString logo_color_01;
    DbString logo_color_02;
    DbString logo_color_03;
    int logo_background = 0;
    int logo_screen = 0;
    int logo_icon = 0;

    static const ColumnList<CCeo_List_Init_Teams_Customize_Data>& columns() {
        static const ColumnList<CCeo_List_Init_Teams_Customize_Data> list{
            {"id", &CCeo_List_Init_Teams_Customize_Data::id},
            {"tshirt_team", &CCeo_List_Init_Teams_Customize_Data::tshirt_team},
            {"shirt_color_01", &CCeo_List_Init_Teams_Customize_Data::shirt_color_01},
            {"shirt_color_02", &CCeo_List_Init_Teams_Customize_Data::shirt_color_02},
            {"shirt_color_03", &CCeo_List_Init_Teams_Customize_Data::shirt_color_03},
            {"logo_color_01", &CCeo_List_Init_Teams_Customize_Data::logo_color_01},
            {"logo_color_02", &CCeo_List_Init_Teams_Customize_Data::logo_color_02},
            {"logo_color_03", &CCeo_List_Init_Teams_Customize_Data::logo_color_03},
            {"logo_background", &CCeo_List_Init_Teams_Customize_Data::logo_background},
            {"logo_screen", &CCeo_List_Init_Teams_Customize_Data::logo_screen},
            {"logo_icon", &CCeo_List_Init_Teams_Customize_Data::logo_icon}};
        return list;
    }
};
using CCeo_List_Init_Teams_Customize_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Customize_Data>;

class CCeo_List_Init_Teams_Customize_DataDAO
    : public TableAccess<CCeo_List_Init_Teams_Customize_Data> {};

// An initial contract: a gamer in a team, or a free agent (team 0).
class CCeo_List_Init_team_members : public DAORow<CCeo_List_Init_team_members> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_team_members";
    int id = 0;
    int id_gamer = 0;
    int id_team = 0;
    DbString role;
    DbString contract_role;

    static const ColumnList<CCeo_List_Init_team_members>& columns() {
        static const ColumnList<CCeo_List_Init_team_members> list{
            {"id", &CCeo_List_Init_team_members::id},
            {"id_gamer", &CCeo_List_Init_team_members::id_gamer},
            {"id_team", &CCeo_List_Init_team_members::id_team},
            {"role", &CCeo_List_Init_team_members::role},
            {"contract_role", &CCeo_List_Init_team_members::contract_role}};
        return list;
    }
};
using CCeo_List_Init_team_membersPtr = std::shared_ptr<CCeo_List_Init_team_members>;

class CCeo_List_Init_team_membersDAO : public TableAccess<CCeo_List_Init_team_members> {};

}  // namespace DB
