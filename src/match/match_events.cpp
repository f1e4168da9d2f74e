/*
 * Turns gamers and positions into hero rows while a log event is being built. The resulting list
 * has one entry per gamer, in the same order, so an index fits both lists.
 */
#include "match/match_events.h"

#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"

namespace match {

HeroList heroesOf(const GamerAttributesList& gamers) {
    HeroList heroes;
    heroes.reserve(gamers.size());
    for (const auto& gamer : gamers)
        heroes.push_back(DB::DAO::Ceo_List_Heroes->getByid(gamer->heroId));
    return heroes;
}

CEOMatchLogGamerDeadEvent::CEOMatchLogGamerDeadEvent(const HeroList& heroes, HeroList defending,
                                                     DB::CEOPosition deadPosition)
    : CEOMatchLogEvent(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT),
      defendingHeroes(std::move(defending)) {
    // Stopping at the first match keeps deadHeroes at one entry at most; null rows are skipped.
    for (const auto& hero : heroes)
        if (hero &&
            DB::CCeo_List_HeroesDAO::getHeroPosition(*hero) == static_cast<int>(deadPosition)) {
            deadHeroes.push_back(hero);
            break;
        }
}

}  // namespace match
