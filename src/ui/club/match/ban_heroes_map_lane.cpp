/*
 * Keeps one lane of the draft map in step with the draft through two events. A hover swaps a hero
 * into a working copy of one side's list and a pick swaps it into the list itself; both then
 * redraw that side's map heroes and the lane's chance. Heroes are matched by position, so an event
 * for a position the lane does not hold is ignored. Lane::Init must come first, as it fills the
 * lists and registers the listeners that onDestroy removes.
 */
#include "ui/club/match/ban_heroes_map_lane.h"

#include "base/events/event_manager.h"
#include "data/catalogs/heroes.h"
#include "engine/core/log.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/kyn_next_match_info.h"
#include "match/match_events.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using core::GameMode_EventManager;
using match::CEOMatchHeroSelectedEvent;
using match::CEOMatchHeroTacticHoverEvent;
using Lane = UICEOBanHeroesMapLane;
using MapHero = UICEOBanHeroesMapHero;

namespace {

bool scoutedTactic() {
    auto* info = match::KYNNextMatchInfo::Instance();
    return info && info->canSeeMatchRival(DB::ScoutRevealType::TACTICS);
}

// A null hero counts as position 0.
int positionOf(const DB::CCeo_List_HeroesPtr& hero) {
    return hero ? DB::CCeo_List_HeroesDAO::getHeroPosition(*hero) : 0;
}

bool holdsPosition(const match::HeroList& heroes, int position) {
    for (const auto& hero : heroes)
        if (positionOf(hero) == position) return true;
    return false;
}

std::string nameOf(const match::HeroList& heroes) {
    return !heroes.empty() && heroes.front() ? heroes.front()->loca_name.str() : std::string();
}

// Puts the hero in place of the list's first hero of its position; false when there is none.
bool replaceByPosition(match::HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero) {
    int position = positionOf(hero);
    // Finds the slot by position and not by hero, so a second hover replaces the first: with
    // positions 4 and 5 in the list, a hero of position 5 takes the second entry.
    for (auto& entry : heroes)
        if (positionOf(entry) == position) {
            entry = hero;
            return true;
        }
    return false;
}

void logMissing(const DB::CCeo_List_HeroesPtr& hero, const char* list,
                const match::HeroList& named) {
    // The name at the end is that of the first hero in the given list, or empty when there is
    // none.
    engine::Log::error("He recibido un hover de " + (hero ? hero->loca_name.str() : std::string()) +
                       " y teoricamente no esta en " + list + ": " + nameOf(named));
}

}  // namespace

// --- Map hero ---

void MapHero::Init(DB::CCeo_List_HeroesPtr hero, bool _myTeam) {
    myTeam = _myTeam;
    baseHero = std::move(hero);
    // Undoes InitBlock, so a box that is filled again answers the pointer.
    blocked = false;
    auto* preSelection = match::KYNMatchHeroesPreSelection::Instance();
    // A rival's hero is visible once its tactics are scouted or once the rival has picked it; the
    // own side's heroes are visible from the start.
    canSeeHero =
        myTeam || scoutedTactic() || (preSelection && preSelection->isHeroPicked(baseHero, false));
    if (!heroBox || !baseHero) return;
    heroBox->Init(baseHero, nullptr);
    engine::ui::Image* portrait = heroBox->heroImage.get();
    if (!portrait) return;
    // Comes after heroBox->Init, which is given the real hero; the unknown portrait has to replace
    // whatever that call has drawn.
    if (!canSeeHero)
        portrait->sprite = widgets::sheetSprite(match::CEOGameInfo::GetUnknownHeroSprite(true));
    bool picked = preSelection && preSelection->isHeroPicked(baseHero, myTeam);
    // Grey marks a visible hero that is not picked yet. An own hero before its pick is grey and
    // after it white; a hidden rival stays white, so the unknown portrait is not tinted.
    portrait->color = picked || !canSeeHero ? engine::Color::white() : greyMaterial;
}

void MapHero::onPointerEnter(engine::ui::PointerEventData&) {
    if (blocked) return;
    // The first flag is true here and false in onPointerExit; the other two are the same in both.
    CEOMatchHeroTacticHoverEvent e(baseHero, true, true, true);
    GameMode_EventManager::TriggerEvent(e);
}

void MapHero::onPointerExit(engine::ui::PointerEventData&) {
    if (blocked) return;
    CEOMatchHeroTacticHoverEvent e(baseHero, false, true, true);
    GameMode_EventManager::TriggerEvent(e);
}

// --- Map lane ---

void Lane::Init(std::vector<DB::CGamer_Data_CeoPtr> _attackingGamers,
                match::HeroList _attackingHeroes,
                std::vector<DB::CGamer_Data_CeoPtr> _defendingGamers,
                match::HeroList _defendingHeroes, bool _myTeamAttacks, MapPhase _phase) {
    attackingGamers = std::move(_attackingGamers);
    attackingHeroes = std::move(_attackingHeroes);
    defendingGamers = std::move(_defendingGamers);
    defendingHeroes = std::move(_defendingHeroes);
    myTeamAttacks = _myTeamAttacks;
    phase = _phase;
    // The working copies start equal to the real lists, and a hover that ends sets them back to
    // those.
    hoverHeroes = attackingHeroes;
    rivalHoverHeroes = defendingHeroes;
    canSeeHero = scoutedTactic();
    showChance(attackingHeroes, defendingHeroes);
    redraw(heroBoxes, attackingHeroes, myTeamAttacks);
    redraw(rivalHeroBoxes, defendingHeroes, !myTeamAttacks);
    // Removing before adding keeps one registration per event when Init runs again.
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Lane::OnHeroHoverEvent);
    GameMode_EventManager::AddListener<CEOMatchHeroTacticHoverEvent>(this, &Lane::OnHeroHoverEvent);
    GameMode_EventManager::RemoveListener<CEOMatchHeroSelectedEvent>(this,
                                                                     &Lane::OnHeroSelectedEvent);
    GameMode_EventManager::AddListener<CEOMatchHeroSelectedEvent>(this, &Lane::OnHeroSelectedEvent);
}

void Lane::showChance(const match::HeroList& attackers, const match::HeroList& defenders) {
    if (heroChance)
        heroChance->Init(attackingGamers, attackers, defendingGamers, defenders, myTeamAttacks,
                         true, false, false);
}

void Lane::redraw(const std::vector<engine::Ref<UICEOBanHeroesMapHero>>& boxes,
                  const match::HeroList& heroes, bool side) {
    // Stops at the shortest of boxes, heroes and two. With two boxes and one hero, the second box
    // keeps what it showed.
    for (size_t i = 0; i < boxes.size() && i < heroes.size() && i < 2; ++i)
        if (boxes[i]) boxes[i]->Init(heroes[i], side);
}

void Lane::OnHeroHoverEvent(CEOMatchHeroTacticHoverEvent& e) {
    // In the pick phase a hover previews a pick for the own side, which is the attackers' list
    // when myTeamAttacks is set.
    if (myTeamAttacks && phase == MapPhase::Pick)
        setHoverAttack(e);
    else
        setHoverDefend(e);
}

void Lane::OnHeroSelectedEvent(CEOMatchHeroSelectedEvent& e) {
    // Equal flags mean the picking side attacks here: true and true for an own pick, false and
    // false for a rival's pick in a lane the rival attacks. Unequal flags mean the defenders
    // picked.
    if (e.myTeam == myTeamAttacks)
        setSelectedAttack(e.hero);
    else
        setSelectedDefend(e.hero);
}

void Lane::setHoverAttack(CEOMatchHeroTacticHoverEvent& e) {
    // Hovers from the map itself are left out, since they concern heroes already drawn there.
    // After both picks of the lane are made, hovers change nothing more.
    if (heroSelected || e.fromMap || !holdsPosition(attackingHeroes, positionOf(e.hero))) return;
    if (e.hoverIn) {
        if (!replaceByPosition(hoverHeroes, e.hero)) {
            logMissing(e.hero, "hoverAttackingHeroes", hoverHeroes);
            return;
        }
    } else {
        // Leaving a hero drops the whole preview, bringing back the picks made so far.
        hoverHeroes = attackingHeroes;
    }
    redraw(heroBoxes, hoverHeroes, myTeamAttacks);
    showChance(hoverHeroes, defendingHeroes);
}

void Lane::setHoverDefend(CEOMatchHeroTacticHoverEvent& e) {
    if (heroSelected || e.fromMap || !holdsPosition(defendingHeroes, positionOf(e.hero))) return;
    if (e.hoverIn) {
        if (!replaceByPosition(rivalHoverHeroes, e.hero)) {
            logMissing(e.hero, "hoverDefendingHeroes", rivalHoverHeroes);
            return;
        }
    } else {
        rivalHoverHeroes = defendingHeroes;
    }
    // The chance pairs the real attackers with the previewed defenders, the mirror of
    // setHoverAttack.
    redraw(rivalHeroBoxes, rivalHoverHeroes, !myTeamAttacks);
    showChance(attackingHeroes, rivalHoverHeroes);
}

void Lane::setSelectedAttack(const DB::CCeo_List_HeroesPtr& hero) {
    if (!holdsPosition(attackingHeroes, positionOf(hero))) return;
    if (!replaceByPosition(attackingHeroes, hero)) {
        logMissing(hero, "attackingHeroes", hoverHeroes);
        return;
    }
    redraw(heroBoxes, attackingHeroes, myTeamAttacks);
    showChance(attackingHeroes, defendingHeroes);
    // The bot carry goes into the first slot and any other position into the second, so
    // heroSelected needs one of each. In a lane with a single attacking position one slot stays
    // empty and the flag stays false.
    if (positionOf(hero) == static_cast<int>(DB::CEOPosition::Bot_Carry)) {
        selectedHero1 = hero;
        if (selectedHero2) heroSelected = true;
    } else {
        selectedHero2 = hero;
        if (selectedHero1) heroSelected = true;
    }
}

void Lane::setSelectedDefend(const DB::CCeo_List_HeroesPtr& hero) {
    if (!holdsPosition(defendingHeroes, positionOf(hero))) return;
    if (!replaceByPosition(defendingHeroes, hero)) {
        logMissing(hero, "defendingHeroes", hoverHeroes);
        return;
    }
    // The two selected slots are left alone here, so a defender's pick does not end the hovers.
    redraw(rivalHeroBoxes, defendingHeroes, !myTeamAttacks);
    showChance(attackingHeroes, defendingHeroes);
}

void Lane::onDestroy() {
    // The listeners point at this object and must go before it does.
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Lane::OnHeroHoverEvent);
    GameMode_EventManager::RemoveListener<CEOMatchHeroSelectedEvent>(this,
                                                                     &Lane::OnHeroSelectedEvent);
}

}  // namespace ui
