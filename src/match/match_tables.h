#pragma once

// The catalog and balance values the match engine reads; a missing row reads 0.

#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "match/match_enums.h"

namespace match_tables {

using BalanceKey = DB::CCeo_GameBalance_MatchDAO::Key;

// A value of Ceo_GameBalance_Match, e.g.
// value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Skills_expo).
inline float value(BalanceKey DB::CCeo_GameBalance_MatchDAO::*key) {
    return ((*DB::DAO::Ceo_GameBalance_Match).*key).value();
}

inline DB::CCeo_List_Hero_SkillsPtr heroSkill(match::HeroSkillType type) {
    return DB::DAO::Ceo_List_Hero_Skills->getByid(static_cast<int>(type));
}

// The percent chance that a hero skill fires.
inline float heroSkillChance(match::HeroSkillType type) {
    const auto* row = DB::DAO::Ceo_List_Hero_Skills->peekByid(static_cast<int>(type));
    return row ? row->chance : 0.0f;
}

inline float heroSkillAmount(match::HeroSkillType type) {
    const auto* row = DB::DAO::Ceo_List_Hero_Skills->peekByid(static_cast<int>(type));
    return row ? row->amount : 0.0f;
}

inline float tacticSkillAmount(match::TacticSkillType type) {
    const auto* row = DB::DAO::Ceo_List_Tacticals_Skills->peekByid(static_cast<int>(type));
    return row ? row->amount : 0.0f;
}

}  // namespace match_tables
