#pragma once

// Both sides' recommended heroes and the heroes picked so far in the draft, for the screens.

#include "data/catalogs/ceo_position.h"
#include "engine/core/object.h"
#include "match/match_records.h"

namespace match {

class CEOMatchHeroSelectedEvent;

class KYNMatchHeroesPreSelection : public engine::Component {
  public:
    // The component of the scene, or a new object "KYNMatchHeroesPreSelection" holding it.
    static KYNMatchHeroesPreSelection* Instance();

    HeroList myTacticHeroes;
    HeroList rivalTacticHeroes;
    HeroList myPickedHeroes;
    HeroList rivalPickedHeroes;
    DB::CCeo_List_HeroesPtr hoverHero;

    // Starts a draft: both sides' recommendations, no picks, and one listener for the picks.
    void Init();
    // The club's recommendations again; the tactic itself is not used.
    void ChangeTactic(const DB::CCeo_Tactics_QorPtr& tactic);
    // The side's picked hero of that own position, else its recommended one, else none.
    DB::CCeo_List_HeroesPtr getHeroesForPosition(DB::CEOPosition position, bool myTeam) const;
    bool isHeroPicked(const DB::CCeo_List_HeroesPtr& hero, bool myTeam) const;
    bool hasRivalPickedHeroOfPosition(DB::CEOPosition position) const;
    // The side's picks in pick order, then each recommendation whose position is not covered.
    HeroList getProvisionalHeroes(bool myTeam) const;
    void OnHeroPicked(CEOMatchHeroSelectedEvent& e);

    void onDestroy() override;
};

}  // namespace match
