#pragma once

// Tactic priorities and tactical skills.

#include <array>
#include <memory>
#include <string>

#include "base/assets/ts_resources.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CCeo_Tactics_Qor;

// A tactic priority with its weights on the five team stats.
class CCeo_List_Tactic_Priorities : public DAORow<CCeo_List_Tactic_Priorities> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Tactic_Priorities";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Tactic_Priorities(COLUMN, KEYED) \
    COLUMN(int, id)                                                \
    COLUMN(DbString, loca_name)                                    \
    COLUMN(int, hero_attack)                                       \
    COLUMN(int, hero_defense)                                      \
    COLUMN(int, core_attack)                                       \
    COLUMN(int, core_defense)                                      \
    COLUMN(int, iniciative)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Tactic_Priorities)
};
using CCeo_List_Tactic_PrioritiesPtr = std::shared_ptr<CCeo_List_Tactic_Priorities>;

class CCeo_List_Tactic_PrioritiesDAO : public TableAccess<CCeo_List_Tactic_Priorities> {
  public:
    // The weight of a tactic's first to fifth priority.
    static constexpr std::array<float, 5> PrioritiesBonus{1.0f, 0.8f, 0.6f, 0.4f, 0.2f};

    // A tactic's five team stats, as the tactic screens draw them.
    struct TacticStats {
        float hero_attack = 0;
        float hero_defense = 0;
        float core_attack = 0;
        float core_defense = 0;
        float iniciative = 0;
    };
    // From zero, each of the four priorities in order adds PrioritiesBonus[i] x its weights; a
    // priority id without a row adds nothing.
    static TacticStats GetTacticStats(const CCeo_Tactics_Qor& tactic);
};

// A tactical skill with the size of its match effect.
class CCeo_List_Tacticals_Skills : public DAORow<CCeo_List_Tacticals_Skills> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Tacticals_Skills";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Tacticals_Skills(COLUMN, KEYED) \
    COLUMN(int, id)                                               \
    COLUMN(DbString, locale)                                      \
    COLUMN(float, amount)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Tacticals_Skills)
};
using CCeo_List_Tacticals_SkillsPtr = std::shared_ptr<CCeo_List_Tacticals_Skills>;

class CCeo_List_Tacticals_SkillsDAO : public TableAccess<CCeo_List_Tacticals_Skills> {
  public:
    // The localised texts of the skill's `locale` key, the key + "_desc" and the key +
    // "_effect_desc" ("" with a warning for an unknown skill).
    static std::string GetSkillName(int skillId);
    static std::string GetSkillDesc(int skillId);
    static std::string GetSkillShortDesc(int skillId);
    // "Skills_Tactical/ico_tactical_skill_" and the id in two digits at least.
    static base::TSResourceEntry GetTacticalSkillSprite(int skillId);
    static base::TSResourceEntry GetTacticSkillHiddenSprite();
};

}  // namespace DB
