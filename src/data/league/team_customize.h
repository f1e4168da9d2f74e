/*
 * Declares the stored row of a team's generated shirt and logo, and the access to its table. A row
 * carries the id of its team, which is how the team look code finds it. The mere presence of a row
 * matters: together with a missing licence it switches the team to the generated look, so adding
 * or removing one changes how that team is drawn.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team's generated look: shirt design and colours, logo shapes and colours.
class Ckyn_team_customize_data : public DAORow<Ckyn_team_customize_data> {
  public:
    static constexpr const char* kTableName = "kyn_team_customize_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_team_customize_data(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                                  \
    COLUMN(int, tshirt_team)                                    \
    COLUMN(DbString, shirt_color_01)                            \
    COLUMN(DbString, shirt_color_02)                            \
    COLUMN(DbString, shirt_color_03)                            \
    COLUMN(DbString, logo_color_01)                             \
    COLUMN(DbString, logo_color_02)                             \
    COLUMN(DbString, logo_color_03)                             \
    COLUMN(int, logo_background)                                \
    COLUMN(int, logo_screen)                                    \
    COLUMN(int, logo_icon)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_team_customize_data)
};
using Ckyn_team_customize_dataPtr = std::shared_ptr<Ckyn_team_customize_data>;

class Ckyn_team_customize_dataDAO : public TableAccess<Ckyn_team_customize_data> {
  public:
    // Nothing here makes a shirt design unique to one team, so the result is a list.
    List fillBytshirt_team(int _tshirt_team) const {
        return fillWhere(&Ckyn_team_customize_data::tshirt_team, _tshirt_team);
    }
};

}  // namespace DB
