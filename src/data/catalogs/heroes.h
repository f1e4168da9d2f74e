#pragma once

// Hero and hero skill catalogs.

#include <memory>
#include <string>

#include "base/assets/ts_resources.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

enum class CEOPosition;

class CGamer_Data_Ceo;

// A hero: class, fight stats, playable lanes and its two skills.
class CCeo_List_Heroes : public DAORow<CCeo_List_Heroes> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Heroes";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Heroes(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(DbString, loca_name)                         \
    COLUMN(int, type)                                   \
    COLUMN(float, attack)                               \
    COLUMN(float, defense)                              \
    COLUMN(float, nexus_attack)                         \
    COLUMN(float, nexus_defense)                        \
    COLUMN(int, Top)                                    \
    COLUMN(int, Mid)                                    \
    COLUMN(int, Bot_Carry)                              \
    COLUMN(int, Bot_Support)                            \
    COLUMN(int, Jungler)                                \
    COLUMN(int, skill1Id)                               \
    COLUMN(int, skill2Id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Heroes)
};
using CCeo_List_HeroesPtr = std::shared_ptr<CCeo_List_Heroes>;

class CCeo_List_HeroesDAO : public TableAccess<CCeo_List_Heroes> {
  public:
    List fillBytype(int value) const { return fillWhere(&CCeo_List_Heroes::type, value); }
    List fillByTop(int value) const { return fillWhere(&CCeo_List_Heroes::Top, value); }
    List fillByMid(int value) const { return fillWhere(&CCeo_List_Heroes::Mid, value); }
    List fillByBot_Carry(int value) const { return fillWhere(&CCeo_List_Heroes::Bot_Carry, value); }
    List fillByBot_Support(int value) const {
        return fillWhere(&CCeo_List_Heroes::Bot_Support, value);
    }
    List fillByJungler(int value) const { return fillWhere(&CCeo_List_Heroes::Jungler, value); }

    // The heroes flagged 1 for a lane (1 Top, 2 Mid, 3 Bot_Carry, 4 Jungler, 5 Bot_Support), in
    // table order; none for any other number.
    List fillByLane(int position) const;

    // The heroes of a lane (1 to 5) as a new list sorted by id. Any other number sorts the
    // shared list itself by id and returns it, so later fill() calls keep that order.
    static ListPtr getHeroesByPosition(int position);
    // The hero's own lane: the first of Top, Mid, Bot_Carry, Jungler flagged 1, else 5.
    static int getHeroPosition(const CCeo_List_Heroes& hero);
    // The hero is flagged for that lane; false for any other position.
    static bool playsPosition(const CCeo_List_Heroes& hero, CEOPosition position);
    static std::string getHeroName(const CCeo_List_Heroes& hero);
    static std::string getHeroDescription(const CCeo_List_Heroes& hero);
    // The gamer's favourite hero for his current position (hero 1 for a substitute); without a
    // favourite, a random hero of ids 1 to 19. None when no hero has the id.
    static CCeo_List_HeroesPtr GetPreferredHeroForCurrentPosition(const CGamer_Data_Ceo& gamer);
};

// A hero skill: trigger chance, ranking offsets and effect size.
class CCeo_List_Hero_Skills : public DAORow<CCeo_List_Hero_Skills> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Hero_Skills";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Hero_Skills(COLUMN, KEYED) \
    COLUMN(int, id)                                          \
    COLUMN(DbString, locale)                                 \
    COLUMN(float, chance)                                    \
    COLUMN(int, attack_offset)                               \
    COLUMN(int, defense_offset)                              \
    COLUMN(int, nexus_damage_offset)                         \
    COLUMN(int, nexus_defense_offset)                        \
    COLUMN(float, amount)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Hero_Skills)
};
using CCeo_List_Hero_SkillsPtr = std::shared_ptr<CCeo_List_Hero_Skills>;

class CCeo_List_Hero_SkillsDAO : public TableAccess<CCeo_List_Hero_Skills> {
  public:
    // "Skills_Heroes/ico_heroes_skill_" and the id in two digits at least.
    static base::TSResourceEntry GetIcon(int skillId);
    // The localised name and description ("" with a warning for an unknown skill).
    static std::string GetSkillName(int skillId);
    static std::string GetSkillDesc(int skillId);
};

}  // namespace DB
