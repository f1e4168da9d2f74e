#pragma once

// Hero and gamer list helpers shared by the hero draft and the hero picks screens.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/league/teams.h"
#include "match/match_records.h"

namespace ui::draft {

// Both set and the same hero.
bool sameHero(const DB::CCeo_List_HeroesPtr& a, const DB::CCeo_List_HeroesPtr& b);
bool contains(const match::HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero);
bool containsPick(const std::vector<match::HeroPick>& picks, const DB::CCeo_List_HeroesPtr& hero);
// The gamer already has a pick.
bool hasPick(const std::vector<match::HeroPick>& picks, int gamerId);
void removeHero(match::HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero);
// The team's starters; none without a team.
std::vector<DB::CGamer_Data_CeoPtr> startersOf(const DB::Ckyn_team_dataPtr& team);
// The gamer playing `position`, or none.
DB::CGamer_Data_CeoPtr starterAt(const std::vector<DB::CGamer_Data_CeoPtr>& gamers, int position);
// Stable, by line-up position.
void sortByPosition(std::vector<DB::CGamer_Data_CeoPtr>& gamers);

}  // namespace ui::draft
