#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team's generated look: shirt design and colours, logo shapes and colours.
class Ckyn_team_customize_data : public DAORow<Ckyn_team_customize_data> {
  public:
    static constexpr const char* kTableName = "kyn_team_customize_data";
    SetOnceId<int> id;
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

    static const ColumnList<Ckyn_team_customize_data>& columns() {
        static const ColumnList<Ckyn_team_customize_data> list{
            {"id", &Ckyn_team_customize_data::id},
            {"tshirt_team", &Ckyn_team_customize_data::tshirt_team},
            {"shirt_color_01", &Ckyn_team_customize_data::shirt_color_01},
            {"shirt_color_02", &Ckyn_team_customize_data::shirt_color_02},
            {"shirt_color_03", &Ckyn_team_customize_data::shirt_color_03},
            {"logo_color_01", &Ckyn_team_customize_data::logo_color_01},
            {"logo_color_02", &Ckyn_team_customize_data::logo_color_02},
            {"logo_color_03", &Ckyn_team_customize_data::logo_color_03},
            {"logo_background", &Ckyn_team_customize_data::logo_background},
            {"logo_screen", &Ckyn_team_customize_data::logo_screen},
            {"logo_icon", &Ckyn_team_customize_data::logo_icon}};
        return list;
    }
};
using Ckyn_team_customize_dataPtr = std::shared_ptr<Ckyn_team_customize_data>;

class Ckyn_team_customize_dataDAO : public TableAccess<Ckyn_team_customize_data> {
  public:
    List fillBytshirt_team(int _tshirt_team) const {
        return fillWhere(&Ckyn_team_customize_data::tshirt_team, _tshirt_team);
    }
};

}  // namespace DB
