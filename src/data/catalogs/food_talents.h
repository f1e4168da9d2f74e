#pragma once

// Diet foods and captain talents.

#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/gamer_food.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The meal of a food choice; stored by name.
VANTARO_ENUM(FoodTime, int, None = 0, Morning = 1, Midday = 2, Evening = 3);

// A food of the diet plan: meal type, mood, health and cost per meal.
class CCeo_List_Team_Food : public DAORow<CCeo_List_Team_Food> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Team_Food";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Team_Food(COLUMN, KEYED) \
    COLUMN(DbString, id)                                   \
    COLUMN(DbString, locale)                               \
    COLUMN(int, type)                                      \
    COLUMN(int, mood)                                      \
    COLUMN(int, healt)                                     \
    COLUMN(int, cost)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Team_Food)
};
using CCeo_List_Team_FoodPtr = std::shared_ptr<CCeo_List_Team_Food>;

class CCeo_List_Team_FoodDAO : public NamedRowTable<CCeo_List_Team_Food> {
  public:
    VANTARO_NAMED_ROW(Food_01)
    VANTARO_NAMED_ROW(Food_02)
    VANTARO_NAMED_ROW(Food_03)
    VANTARO_NAMED_ROW(Food_04)
    VANTARO_NAMED_ROW(Food_05)
    VANTARO_NAMED_ROW(Food_06)
    VANTARO_NAMED_ROW(Food_07)
    VANTARO_NAMED_ROW(Food_08)
    VANTARO_NAMED_ROW(Food_09)
    VANTARO_NAMED_ROW(Food_10)
    VANTARO_NAMED_ROW(Food_11)
    VANTARO_NAMED_ROW(Food_12)

    // The meal types of the `type` column.
    static constexpr int kBreakfast = 1;
    static constexpr int kMainMeal = 2;

    // A new list of the foods of that type, in table order.
    List fillBytype(int type) const { return fillWhere(&CCeo_List_Team_Food::type, type); }

    // The resource path of the food's icon.
    static std::string GetSpritePath(const CCeo_List_Team_Food& food);
    // The food's localised name.
    static std::string GetName(const CCeo_List_Team_Food& food);

    // The gamer's choice for the meal; a missing one is created with the meal's default food
    // (Food_01 for Morning, Food_05 for Midday, Food_09 otherwise) and saved. None, with a
    // warning, when that default is not in the data.
    static CCeo_Gamer_FoodPtr GetGamerFood(int idGamer, FoodTime time);
    // The food the gamer eats at that meal; none when the stored food is not in the table.
    static CCeo_List_Team_FoodPtr GetFood(int idGamer, FoodTime time);
    // Makes `food` the gamer's choice for that meal.
    static void SelectFood(int idGamer, FoodTime time, const CCeo_List_Team_Food& food);

    // The largest daily mood (health) gain: the best breakfast plus twice the best main meal.
    static int calculeMaxHapinessPerDay();
    static int calculeMaxHealthPerDay();

    // Every food chosen by every member of the club's team (none for an unknown food id).
    static List getTeamDailyFood();
    // The same for the given gamers, in their order.
    static List getTeamDailyFood(const std::vector<CGamer_Data_CeoPtr>& gamers);
};

// A captain talent and the factor it applies to its gain.
class CCeo_List_Captain_Talents : public DAORow<CCeo_List_Captain_Talents> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Captain_Talents";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Captain_Talents(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(DbString, title_locale)                               \
    COLUMN(DbString, desc_locale)                                \
    COLUMN(float, effect_multiplier)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Captain_Talents)
};
using CCeo_List_Captain_TalentsPtr = std::shared_ptr<CCeo_List_Captain_Talents>;

class CCeo_List_Captain_TalentsDAO : public TableAccess<CCeo_List_Captain_Talents> {
  public:
    // The talents by row id. NONE stands for a captain without a talent row.
    VANTARO_NESTED_ENUM(CaptainTalentType, int, NONE = 0, HERO_XP = 1, SKILL_XP = 2, TRAINING = 3,
                        INITIATIVE = 4, SCOUTING = 5, HYPE = 6, ENERGY_REDUCTION = 7,
                        FOLLOWER_GAIN = 8, ENERGY_NIGHT = 9);

    // The talent of the club's current captain (NONE without a captain or a talent row).
    static CaptainTalentType GetCaptainTalentType();
    static bool CaptainHasTalent(CaptainTalentType talentType);
    // The captain's talent works once gb_captain_skill_cooldown days have passed since the
    // captain was named.
    static bool IsTalentActive();
    // The current captain's multiplier, whatever the type asked for (1 without a talent row).
    static float GetTalentMultiplier(CaptainTalentType talentType);
    // The factor a caller applies for a talent: the multiplier when the captain has that talent
    // and it is active, else 1.
    static float TalentFactor(CaptainTalentType talentType);

    // The talent row of a gamer record, or none.
    static CCeo_List_Captain_TalentsPtr talentOf(const CGamer_Data_Ceo* gamer);
    // The cooldown rule for a change date and a moment, both in game days.
    static bool isActiveAt(float captainChangeDate, float now);
};

}  // namespace DB
