/*
 * Computes a tactic's five team stats from its ranked priorities, and looks up the texts and icons
 * of tactical skills. The stats are a weighted sum over priority rows. The three text getters
 * share one helper and differ only in the suffix they add to the skill's locale key.
 */
#include "data/catalogs/tactic_catalogs.h"

#include <string>

#include "data/catalogs/catalog_util.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

namespace DB {

CCeo_List_Tactic_PrioritiesDAO::TacticStats CCeo_List_Tactic_PrioritiesDAO::GetTacticStats(
    const CCeo_Tactics_Qor& tactic) {
    TacticStats stats;
    const int ids[4] = {tactic.priority_01, tactic.priority_02, tactic.priority_03,
                        tactic.priority_04};
    // The position sets the weight: a hero_attack of 10 in the first priority and 5 in the second
    // give 10 x 1.0 + 5 x 0.8 = 14.
    for (size_t i = 0; i < 4; ++i) {
        auto priority = DAO::Ceo_List_Tactic_Priorities->getByid(ids[i]);
        if (!priority) continue;
        float weight = PrioritiesBonus[i];
        stats.hero_attack += weight * static_cast<float>(priority->hero_attack);
        stats.hero_defense += weight * static_cast<float>(priority->hero_defense);
        stats.core_attack += weight * static_cast<float>(priority->core_attack);
        stats.core_defense += weight * static_cast<float>(priority->core_defense);
        stats.iniciative += weight * static_cast<float>(priority->iniciative);
    }
    return stats;
}

namespace {

// The localised text of the skill's key plus a suffix; "" when the skill is unknown.
std::string tacticalSkillText(int skillId, const char* suffix) {
    // An unknown id ends here with a warning, so the text port is never asked for a key made of
    // the suffix alone.
    auto skill = DAO::Ceo_List_Tacticals_Skills->getByid(skillId);
    if (!skill) {
        engine::Log::warning("Tactical skill not found: " + std::to_string(skillId));
        return {};
    }
    return base::port<DB::TextPort>().getLiteral(skill->locale.str() + suffix);
}

}  // namespace

std::string CCeo_List_Tacticals_SkillsDAO::GetSkillName(int skillId) {
    return tacticalSkillText(skillId, "");
}

std::string CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(int skillId) {
    return tacticalSkillText(skillId, "_desc");
}

std::string CCeo_List_Tacticals_SkillsDAO::GetSkillShortDesc(int skillId) {
    return tacticalSkillText(skillId, "_effect_desc");
}

base::TSResourceEntry CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(int skillId) {
    // The id goes into the path unchecked, so an unknown skill still yields a path.
    return {"Skills_Tactical/ico_tactical_skill_" + iconNumber(skillId)};
}

base::TSResourceEntry CCeo_List_Tacticals_SkillsDAO::GetTacticSkillHiddenSprite() {
    return {"Skills_Tactical/ico_tactical_skill_hidden"};
}

}  // namespace DB
