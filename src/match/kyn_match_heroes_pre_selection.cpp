/*
 * Keeps two lists for each side of the draft, the recommended heroes and the picks, and answers
 * the screens from them with picks taking precedence. Init loads the recommendations, empties the
 * picks and subscribes to the hero-selected event; from then on each event appends to one side's
 * picks. The queries share one position lookup that takes a hero's own position from the catalog
 * and skips empty entries.
 */
#include "match/kyn_match_heroes_pre_selection.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "engine/core/runtime.h"
#include "match/match_events.h"

namespace match {

using core::GameMode_EventManager;

using DB::CCeo_List_HeroesDAO;

namespace {

engine::Ref<KYNMatchHeroesPreSelection>& instanceRef() {
    static engine::Ref<KYNMatchHeroesPreSelection> instance;
    return instance;
}

bool ofPosition(const DB::CCeo_List_HeroesPtr& hero, DB::CEOPosition position) {
    return hero && CCeo_List_HeroesDAO::getHeroPosition(*hero) == static_cast<int>(position);
}

DB::CCeo_List_HeroesPtr firstOfPosition(const HeroList& heroes, DB::CEOPosition position) {
    for (const auto& hero : heroes)
        if (ofPosition(hero, position)) return hero;
    return nullptr;
}

}  // namespace

KYNMatchHeroesPreSelection* KYNMatchHeroesPreSelection::Instance() {
    auto& ref = instanceRef();
    // The scene is searched only while the kept reference is empty.
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNMatchHeroesPreSelection>();
        if (!found)
            found = engine::GameObject::create("KYNMatchHeroesPreSelection")
                        ->addComponent<KYNMatchHeroesPreSelection>();
        ref = engine::Ref<KYNMatchHeroesPreSelection>(found);
    }
    return ref.get();
}

void KYNMatchHeroesPreSelection::onDestroy() {
    // Only the component held in the shared reference clears it, so destroying another one leaves
    // the reference in place.
    if (instanceRef().get() == this) instanceRef().reset();
}

void KYNMatchHeroesPreSelection::Init() {
    myTacticHeroes = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
    rivalTacticHeroes = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(false);
    myPickedHeroes.clear();
    rivalPickedHeroes.clear();
    hoverHero = nullptr;
    // Removing before adding keeps a second Init from registering the handler twice, which would
    // append each pick twice.
    GameMode_EventManager::RemoveListener<CEOMatchHeroSelectedEvent>(
        this, &KYNMatchHeroesPreSelection::OnHeroPicked);
    GameMode_EventManager::AddListener<CEOMatchHeroSelectedEvent>(
        this, &KYNMatchHeroesPreSelection::OnHeroPicked);
}

void KYNMatchHeroesPreSelection::ChangeTactic(const DB::CCeo_Tactics_QorPtr&) {
    // Picks already made stay as they are.
    myTacticHeroes = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
}

DB::CCeo_List_HeroesPtr KYNMatchHeroesPreSelection::getHeroesForPosition(DB::CEOPosition position,
                                                                         bool myTeam) const {
    if (auto picked = firstOfPosition(myTeam ? myPickedHeroes : rivalPickedHeroes, position))
        return picked;
    return firstOfPosition(myTeam ? myTacticHeroes : rivalTacticHeroes, position);
}

bool KYNMatchHeroesPreSelection::isHeroPicked(const DB::CCeo_List_HeroesPtr& hero,
                                              bool myTeam) const {
    const HeroList& picked = myTeam ? myPickedHeroes : rivalPickedHeroes;
    // Compares ids, so another object for the same hero also counts; a null hero is never picked.
    return hero && std::any_of(picked.begin(), picked.end(),
                               [&](const auto& h) { return h && h->id == hero->id; });
}

bool KYNMatchHeroesPreSelection::hasRivalPickedHeroOfPosition(DB::CEOPosition position) const {
    return firstOfPosition(rivalPickedHeroes, position) != nullptr;
}

HeroList KYNMatchHeroesPreSelection::getProvisionalHeroes(bool myTeam) const {
    HeroList heroes = myTeam ? myPickedHeroes : rivalPickedHeroes;
    for (const auto& recommended : myTeam ? myTacticHeroes : rivalTacticHeroes) {
        if (!recommended) continue;
        auto position =
            static_cast<DB::CEOPosition>(CCeo_List_HeroesDAO::getHeroPosition(*recommended));
        // Looks in the growing list, not just in the picks, so of two recommendations for one
        // position only the first is added: with a mid pick and top, mid, top recommended, one top
        // hero joins.
        if (!firstOfPosition(heroes, position)) heroes.push_back(recommended);
    }
    return heroes;
}

void KYNMatchHeroesPreSelection::OnHeroPicked(CEOMatchHeroSelectedEvent& e) {
    (e.myTeam ? myPickedHeroes : rivalPickedHeroes).push_back(e.hero);
}

}  // namespace match
