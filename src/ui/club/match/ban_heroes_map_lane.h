/*
 * Declares the map hero, which draws one hero and raises hover events, and the lane, which owns
 * the hero lists and listens to hover and pick events. The lane calls Init on its map heroes
 * whenever a list changes; they answer through the event manager and hold no link back to it.
 */
#pragma once

// A lane of the draft's tactic map: each side's heroes of the lane's positions as map heroes and
// the lane's chance, following hovers on working copies and picks on the lane's own lists.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "match/match_enums.h"
#include "match/match_records.h"
#include "ui/club/match/map_phase.h"

namespace match {
class CEOMatchHeroSelectedEvent;
class CEOMatchHeroTacticHoverEvent;
}  // namespace match

namespace ui {

class UICEOCommonHeroBox;
class UICEOCommonGamerHeroChance;

class UICEOBanHeroesMapHero : public engine::Component,
                              public engine::ui::PointerEnterHandler,
                              public engine::ui::PointerExitHandler {
  public:
    engine::Ref<UICEOCommonHeroBox> heroBox;
    // Tint of a visible portrait whose hero is not picked yet.
    engine::Color greyMaterial{0.38f, 0.38f, 0.40f, 1};
    DB::CCeo_List_HeroesPtr baseHero;
    // While set, pointer moves raise no hover events; the next Init clears it.
    bool blocked = false;
    bool myTeam = true;
    // False swaps the portrait for the unknown one; Init works it out anew.
    bool canSeeHero = true;

    void Init(DB::CCeo_List_HeroesPtr hero, bool _myTeam);
    void InitBlock() { blocked = true; }
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
};

class UICEOBanHeroesMapLane : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerHeroChance> heroChance;
    std::vector<engine::Ref<UICEOBanHeroesMapHero>> heroBoxes;
    std::vector<engine::Ref<UICEOBanHeroesMapHero>> rivalHeroBoxes;
    bool blocked = false;
    match::LaneFight lane = match::LaneFight::TOP_LANE;
    std::vector<DB::CGamer_Data_CeoPtr> attackingGamers;
    match::HeroList attackingHeroes;
    std::vector<DB::CGamer_Data_CeoPtr> defendingGamers;
    match::HeroList defendingHeroes;
    // What the boxes show during a hover; an ended hover copies attackingHeroes back into it.
    match::HeroList hoverHeroes;
    match::HeroList rivalHoverHeroes;
    bool myTeamAttacks = true;
    // Set once both slots below are filled; from then on the lane ignores hovers.
    bool heroSelected = false;
    bool canSeeHero = true;
    // The attackers' bot carry pick; selectedHero2 takes a pick of any other position.
    DB::CCeo_List_HeroesPtr selectedHero1;
    DB::CCeo_List_HeroesPtr selectedHero2;
    // Fixed at Init; a new phase reaches the lane through another Init.
    MapPhase phase = MapPhase::Ban;

    void Init(std::vector<DB::CGamer_Data_CeoPtr> _attackingGamers,
              match::HeroList _attackingHeroes,
              std::vector<DB::CGamer_Data_CeoPtr> _defendingGamers,
              match::HeroList _defendingHeroes, bool _myTeamAttacks, MapPhase _phase);
    void OnHeroHoverEvent(match::CEOMatchHeroTacticHoverEvent& e);
    void OnHeroSelectedEvent(match::CEOMatchHeroSelectedEvent& e);
    void onDestroy() override;

  private:
    void setHoverAttack(match::CEOMatchHeroTacticHoverEvent& e);
    void setHoverDefend(match::CEOMatchHeroTacticHoverEvent& e);
    void setSelectedAttack(const DB::CCeo_List_HeroesPtr& hero);
    void setSelectedDefend(const DB::CCeo_List_HeroesPtr& hero);
    // The side flag goes on to each map hero as its myTeam, which decides whether the hero may be
    // hidden.
    void redraw(const std::vector<engine::Ref<UICEOBanHeroesMapHero>>& boxes,
                const match::HeroList& heroes, bool side);
    void showChance(const match::HeroList& attackers, const match::HeroList& defenders);
};

}  // namespace ui
