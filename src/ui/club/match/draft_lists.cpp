/*
 * Searches and edits the draft's hero and gamer lists. Heroes are compared by id through
 * `sameHero`, so separate objects for one hero count as equal, while gamers are matched by id or
 * by line-up position.
 */
#include "ui/club/match/draft_lists.h"

#include <algorithm>

#include "data/hub/dao.h"

namespace ui::draft {

bool sameHero(const DB::CCeo_List_HeroesPtr& a, const DB::CCeo_List_HeroesPtr& b) {
    return a && b && a->id == b->id;
}

// An empty `hero` is never found, even if the list has empty entries.
bool contains(const match::HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero) {
    return std::any_of(heroes.begin(), heroes.end(),
                       [&](const DB::CCeo_List_HeroesPtr& h) { return sameHero(h, hero); });
}

bool containsPick(const std::vector<match::HeroPick>& picks, const DB::CCeo_List_HeroesPtr& hero) {
    return std::any_of(picks.begin(), picks.end(),
                       [&](const match::HeroPick& p) { return sameHero(p.hero, hero); });
}

bool hasPick(const std::vector<match::HeroPick>& picks, int gamerId) {
    return std::any_of(picks.begin(), picks.end(),
                       [&](const match::HeroPick& p) { return p.idGamer == gamerId; });
}

// Erases the first match only, so a duplicate would stay; an absent or empty hero leaves the list
// as it was.
void removeHero(match::HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero) {
    auto it = std::find_if(heroes.begin(), heroes.end(),
                           [&](const DB::CCeo_List_HeroesPtr& h) { return sameHero(h, hero); });
    if (it != heroes.end()) heroes.erase(it);
}

std::vector<DB::CGamer_Data_CeoPtr> startersOf(const DB::Ckyn_team_dataPtr& team) {
    if (!team) return {};
    return DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true);
}

// Empty entries are skipped, and the first gamer wins if two share a position.
DB::CGamer_Data_CeoPtr starterAt(const std::vector<DB::CGamer_Data_CeoPtr>& gamers, int position) {
    for (const auto& gamer : gamers)
        if (gamer && gamer->current_position == position) return gamer;
    return nullptr;
}

// Entries must not be empty, since the comparison reads both. Positions 3, 1, 1 become 1, 1, 3,
// with the two equal ones in their old order.
void sortByPosition(std::vector<DB::CGamer_Data_CeoPtr>& gamers) {
    std::stable_sort(gamers.begin(), gamers.end(),
                     [](const DB::CGamer_Data_CeoPtr& a, const DB::CGamer_Data_CeoPtr& b) {
                         return a->current_position < b->current_position;
                     });
}

}  // namespace ui::draft
