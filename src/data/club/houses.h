#pragma once

#include <memory>

#include "assets/ts_resources.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One club house: rent, moving price, requirements and caps.
class CCeo_List_HousesTeams : public DAORow<CCeo_List_HousesTeams> {
  public:
    static constexpr const char* kTableName = "Ceo_List_HousesTeams";
    int id = 0;
    DbString Locale;
    int ceo_level_requirement = 0;
    int Rent_week = 0;
    int Relocation_money = 0;
    float Initiative_Increase = 0;
    int Max_PC_Level = 0;
    DbString Max_Followers;
    int coach_max_level = 0;
    int shrink_max_level = 0;
    int marketing_max_level = 0;
    int upgrades_max_level = 0;
    int weekly_events_amount = 0;

    static const ColumnList<CCeo_List_HousesTeams>& columns() {
        static const ColumnList<CCeo_List_HousesTeams> list{
            {"id", &CCeo_List_HousesTeams::id},
            {"Locale", &CCeo_List_HousesTeams::Locale},
            {"ceo_level_requirement", &CCeo_List_HousesTeams::ceo_level_requirement},
            {"Rent_week", &CCeo_List_HousesTeams::Rent_week},
            {"Relocation_money", &CCeo_List_HousesTeams::Relocation_money},
            {"Initiative_Increase", &CCeo_List_HousesTeams::Initiative_Increase},
            {"Max_PC_Level", &CCeo_List_HousesTeams::Max_PC_Level},
            {"Max_Followers", &CCeo_List_HousesTeams::Max_Followers},
            {"coach_max_level", &CCeo_List_HousesTeams::coach_max_level},
            {"shrink_max_level", &CCeo_List_HousesTeams::shrink_max_level},
            {"marketing_max_level", &CCeo_List_HousesTeams::marketing_max_level},
            {"upgrades_max_level", &CCeo_List_HousesTeams::upgrades_max_level},
            {"weekly_events_amount", &CCeo_List_HousesTeams::weekly_events_amount}};
        return list;
    }
};
using CCeo_List_HousesTeamsPtr = std::shared_ptr<CCeo_List_HousesTeams>;

class CCeo_List_HousesTeamsDAO : public TableAccess<CCeo_List_HousesTeams> {
  public:
    // The house of a house level (0 to 4): the row whose id is the level plus 1; none past the
    // last house.
    static CCeo_List_HousesTeamsPtr GetHouseByLevel(int level);
    // The house's picture: the resource "Houses/" + its Locale.
    static TSResourceEntry GetHouseSprite(const CCeo_List_HousesTeams& house);
};

}  // namespace DB
