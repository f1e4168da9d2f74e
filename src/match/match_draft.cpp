// The computer's side of the hero draft: its bans, a gamer's pick, and a whole draft without
// the draft screen.

#include <algorithm>
#include <string>

#include "base/util/extensions.h"
#include "base/util/list_sort.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/kyn_match_simulator.h"
#include "match/match_tables.h"

namespace match {

using core::Extensions;
using core::ListSort;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::CCeo_List_HeroesDAO;
using DB::CCeo_List_HeroesPtr;

namespace {

// Chooses heroes for the computer: calculeRivalBan picks one ban, IAPickHero picks one hero for a
// gamer, and calculeBans and calculePicks chain them into a whole draft. Both choosers try the
// recommended heroes first and then fall back to wider lists. They change none of the lists passed
// in, so the caller must add each ban and remove each pick before asking again. Random draws keep
// the choices from being the same each time.
constexpr DB::CEOPosition kDraftPositions[] = {DB::CEOPosition::Top, DB::CEOPosition::Mid,
                                               DB::CEOPosition::Bot_Carry, DB::CEOPosition::Jungler,
                                               DB::CEOPosition::Bot_Support};

// Membership goes by id, so two pointers to the same hero match. A null hero is never held.
bool holds(const HeroList& heroes, const CCeo_List_HeroesPtr& hero) {
    return hero && std::any_of(heroes.begin(), heroes.end(), [&](const CCeo_List_HeroesPtr& h) {
               return h && h->id == hero->id;
           });
}

void removeHero(HeroList& heroes, const CCeo_List_HeroesPtr& hero) {
    if (!hero) return;
    auto it = std::find_if(heroes.begin(), heroes.end(),
                           [&](const CCeo_List_HeroesPtr& h) { return h && h->id == hero->id; });
    if (it != heroes.end()) heroes.erase(it);
}

// The list order decides, so callers shuffle first to get a random free hero; null means that all
// were banned.
CCeo_List_HeroesPtr firstNotIn(const HeroList& heroes, const HeroList& banned) {
    for (const auto& hero : heroes)
        if (hero && !holds(banned, hero)) return hero;
    return nullptr;
}

// The hero value a gamer of the position is picked by.
float pickValue(const DB::CCeo_List_Heroes& hero, int position) {
    // Positions 1 and 4 use attack through the default, as does 0, which IAPickHero uses for an
    // unknown gamer.
    switch (position) {
        case 2:
            return hero.defense;
        case 3:
            return hero.nexus_attack;
        case 5:
            return hero.nexus_defense;
        default:
            return hero.attack;
    }
}

bool isLanePosition(int position) {
    return position >= 1 && position <= 5;
}

}  // namespace

CCeo_List_HeroesPtr KYNMatchSimulator::calculeRivalBan(const HeroList& banned) {
    int draw = engine::Random::Range(0, 100);
    // The draw runs from 0 to 99, so a value of 40 takes this path on 0 to 39.
    if (match_tables::value(&Balance::gb_ia_ban_hero_chance) > static_cast<float>(draw)) {
        // The true argument is the one IAPickHero passes for the club's gamers, so the rival aims
        // at heroes recommended to the club.
        auto recommended = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
        Extensions::Shuffle(recommended);
        if (auto hero = firstNotIn(recommended, banned)) return hero;
    }

    std::vector<RoleBannedCount> counts;
    for (DB::CEOPosition position : kDraftPositions) {
        RoleBannedCount entry{static_cast<CEOHeroClass>(static_cast<int>(position)), 0};
        // A hero that plays several positions counts for each of them, so the counts may add up to
        // more than the number of bans.
        for (const auto& hero : banned)
            if (hero && DB::CCeo_List_HeroesDAO::playsPosition(*hero, position)) entry.count += 1;
        counts.push_back(entry);
    }
    ListSort::sort(counts, [](const RoleBannedCount& a, const RoleBannedCount& b) {
        return a.count - b.count;
    });
    // The least banned position comes first after the sort: with 2 top bans, 1 for each other lane
    // and none for mid, a mid hero is banned. The class value is the position number stored above,
    // so the cast gives it back unchanged.
    int position = static_cast<int>(counts.front().heroClass);

    // Dereferencing into a new variable copies the list, so the shuffle leaves the source order
    // alone.
    auto heroes = *CCeo_List_HeroesDAO::getHeroesByPosition(position);
    Extensions::Shuffle(heroes);
    if (auto hero = firstNotIn(heroes, banned)) return hero;

    engine::Log::warning("NO EXISTE HEROE NO BANEADO???");
    auto all = DB::DAO::Ceo_List_Heroes->fill();
    // The last resort takes the first catalog hero whether or not it is banned, and gives null
    // only for an empty catalog.
    return all->empty() ? nullptr : all->front();
}

CCeo_List_HeroesPtr KYNMatchSimulator::IAPickHero(int gamerId, bool isPlayer,
                                                  const HeroList& banned,
                                                  const HeroList& remaining) {
    // An id of -1 means that no gamer is left to pick, so the first free hero is returned without
    // weighing any value.
    if (gamerId == -1) {
        engine::Log::warning(std::string("Parece que todos ya han seleccionado! ") +
                             (isPlayer ? "True" : "False"));
        return remaining.empty() ? nullptr : remaining.front();
    }
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    int position = gamer ? gamer->current_position : 0;
    if (!gamer) engine::Log::warning("No gamer " + std::to_string(gamerId) + " for a hero pick");

    if (gamer) {
        // Only the first recommended hero of the gamer's position is tried. If it is no longer
        // free, the break moves on to the candidates instead of trying a second one. This path
        // checks remaining but not banned, so remaining must already be without the bans.
        for (const auto& hero : DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(isPlayer)) {
            if (!hero || CCeo_List_HeroesDAO::getHeroPosition(*hero) != position) continue;
            if (holds(remaining, hero)) return hero;
            break;
        }
    }

    HeroList candidates;
    if (isLanePosition(position)) {
        auto ofPosition = CCeo_List_HeroesDAO::getHeroesByPosition(position);
        for (const auto& hero : *ofPosition)
            if (!holds(banned, hero) && holds(remaining, hero)) candidates.push_back(hero);
    }
    if (candidates.empty()) {
        // The club may have banned a whole position: any free hero will do.
        engine::Log::warning("No free hero of position " + std::to_string(position) +
                             " for gamer " + std::to_string(gamerId) + "; any free hero is picked");
        for (const auto& hero : remaining)
            if (hero && !holds(banned, hero)) candidates.push_back(hero);
        // Ordering by id makes the starting order independent of how remaining was shuffled before
        // the sort by value.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const CCeo_List_HeroesPtr& a, const CCeo_List_HeroesPtr& b) {
                             return a->id < b->id;
                         });
        if (candidates.empty()) return nullptr;
    }

    ListSort::sort(candidates,
                   [position](const CCeo_List_HeroesPtr& a, const CCeo_List_HeroesPtr& b) {
                       float va = pickValue(*a, position);
                       float vb = pickValue(*b, position);
                       // The comparison returns -1, 0 or 1 because a difference such as 7.4 - 7.1
                       // would become 0 as an int and look like a tie.
                       return va > vb ? -1 : (va < vb ? 1 : 0);
                   });
    // The draw excludes its top, so two or more candidates give one of the best two, and a single
    // candidate gives index 0.
    int count = std::min(static_cast<int>(candidates.size()), 2);
    return candidates[static_cast<size_t>(engine::Random::Range(0, count))];
}

// Builds a separate list for the caller to reorder or shorten; the entries still point to the
// catalog's heroes.
HeroList KYNMatchSimulator::catalogHeroes() {
    HeroList heroes;
    for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill())
        heroes.push_back(hero);
    return heroes;
}

MatchHeroesSetup KYNMatchSimulator::calculeBans(const HeroList& heroes) {
    MatchHeroesSetup setup(heroes);
    // Each ban is added before the next is asked for, since calculeRivalBan balances the positions
    // by the bans so far. An empty answer adds nothing, so fewer than six are possible.
    for (int i = 0; i < 6; ++i)
        if (auto ban = calculeRivalBan(setup.bannedHeroes)) setup.bannedHeroes.push_back(ban);
    for (const auto& ban : setup.bannedHeroes)
        removeHero(setup.remainingHeroes, ban);
    return setup;
}

MatchHeroesSetup KYNMatchSimulator::calculePicks(
    const HeroList& remaining, const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
    const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers) {
    MatchHeroesSetup setup(remaining);
    auto pick = [&setup](const DB::CGamer_Data_CeoPtr& gamer, bool isPlayer, HeroList& picks) {
        if (!gamer) return;
        // The ban list is passed empty, so the heroes given to calculePicks must already be
        // without the bans.
        auto hero = IAPickHero(gamer->id.get(), isPlayer, {}, setup.remainingHeroes);
        // A gamer without a hero leaves no gap in the list, so the index of a pick can differ from
        // the index of its gamer.
        if (!hero) return;
        removeHero(setup.remainingHeroes, hero);
        picks.push_back(hero);
    };
    // The club picks first in each pair. Its list sets the number of turns, and a shorter rival
    // list simply stops picking.
    for (size_t i = 0; i < myGamers.size(); ++i) {
        pick(myGamers[i], true, setup.myHeroPicks);
        if (i < rivalGamers.size()) pick(rivalGamers[i], false, setup.rivalHeroPicks);
    }
    return setup;
}

}  // namespace match
