#pragma once

// The catalog and balance values the match engine reads; a missing table or row reads 0.

#include "data/club/balance.h"
#include "data/store/dao.h"
#include "match/match_enums.h"

namespace match_tables {

using BalanceKey = DB::CCeo_GameBalance_MatchDAO::Key;

// A value of Ceo_GameBalance_Match, e.g.
// value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Skills_expo).
inline float value(BalanceKey DB::CCeo_GameBalance_MatchDAO::*key) {
    const auto& table = DB::DAO::Ceo_GameBalance_Match;
    return table ? ((*table).*key).value() : 0.0f;
}

inline DB::CCeo_List_Hero_SkillsPtr heroSkill(HeroSkillType type) {
    const auto& table = DB::DAO::Ceo_List_Hero_Skills;
    return table ? table->getByid(static_cast<int>(type)) : nullptr;
}

// The percent chance that a hero skill fires.
inline float heroSkillChance(HeroSkillType type) {
    auto row = heroSkill(type);
    return row ? row->chance : 0.0f;
}

inline float heroSkillAmount(HeroSkillType type) {
    auto row = heroSkill(type);
    return row ? row->amount : 0.0f;
}

inline float tacticSkillAmount(TacticSkillType type) {
    const auto& table = DB::DAO::Ceo_List_Tacticals_Skills;
    auto row = table ? table->getByid(static_cast<int>(type)) : nullptr;
    return row ? row->amount : 0.0f;
}

}  // namespace match_tables
