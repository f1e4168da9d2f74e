#pragma once

#include <memory>

#include "base/assets/ts_resources.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One club house: rent, moving price, requirements and caps.
class CCeo_List_HousesTeams : public DAORow<CCeo_List_HousesTeams> {
  public:
    static constexpr const char* kTableName = "Ceo_List_HousesTeams";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_HousesTeams(COLUMN, KEYED) \
    COLUMN(int, id)                                          \
    COLUMN(DbString, Locale)                                 \
    COLUMN(int, ceo_level_requirement)                       \
    COLUMN(int, Rent_week)                                   \
    COLUMN(int, Relocation_money)                            \
    COLUMN(float, Initiative_Increase)                       \
    COLUMN(int, Max_PC_Level)                                \
    COLUMN(DbString, Max_Followers)                          \
    COLUMN(int, coach_max_level)                             \
    COLUMN(int, shrink_max_level)                            \
    COLUMN(int, marketing_max_level)                         \
    COLUMN(int, upgrades_max_level)                          \
    COLUMN(int, weekly_events_amount)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_HousesTeams)
};
using CCeo_List_HousesTeamsPtr = std::shared_ptr<CCeo_List_HousesTeams>;

class CCeo_List_HousesTeamsDAO : public TableAccess<CCeo_List_HousesTeams> {
  public:
    // The house of a house level (0 to 4): the row whose id is the level plus 1; none past the
    // last house.
    static CCeo_List_HousesTeamsPtr GetHouseByLevel(int level);
    // The house's picture: the resource "Houses/" + its Locale.
    static base::TSResourceEntry GetHouseSprite(const CCeo_List_HousesTeams& house);
};

}  // namespace DB
