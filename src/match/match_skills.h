#pragma once

// A hero or tactic skill held for one round, with its use counters.

#include "match/match_enums.h"

namespace match {

class KYNHeroSkill {
  public:
    using HeroSkillType = match::HeroSkillType;
    KYNHeroSkill(HeroSkillType type, int uses)
        : skillType(type), remainingUses(uses), totalUses(uses) {}
    HeroSkillType skillType;
    int remainingUses;
    int totalUses;
};

class KYNTacticSkill {
  public:
    using TacticSkillType = match::TacticSkillType;
    KYNTacticSkill(TacticSkillType type, int uses)
        : skillType(type), remainingUses(uses), totalUses(uses) {}
    TacticSkillType skillType;
    int remainingUses;
    int totalUses;
};

}  // namespace match
