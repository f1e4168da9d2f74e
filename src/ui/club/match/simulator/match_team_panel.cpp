/*
 * Shows one side of the live match: hero and gamer boxes, three towers, the nexus, the tactic
 * strip and the chance display. Init binds a side's stats to the widgets and must come first,
 * because later calls find their boxes through the gamers and heroes it stores. Those lists and
 * the box lists are parallel, so one index means the same player in all of them, and laneIndexes
 * turns a lane into such indexes. Hero skill events are queued on arrival and shown when their
 * phase is processed. Tower and nexus life is passed in by the caller for each hit instead of
 * being kept here.
 */
#include "ui/club/match/simulator/match_team_panel.h"

#include <algorithm>
#include <string>

#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "match/ceo_game_info.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_tactic_strip.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using core::GameMode_EventManager;
using DB::CEOPosition;
using match::LaneFight;
using widgets::setLabel;
using Panel = UICEOMatchSimulatorExtendedSetTeam;

namespace {

// The hero's short line of four values as two pairs, one pair a line, so that it reads whole in
// the narrow hero box.
std::string valuesInTwoLines(std::string line) {
    // Splits at the second separator: "10 / 20 / 30 / 40" becomes "10 / 20" above "30 / 40". A
    // line with fewer than two separators comes back unchanged.
    const std::string separator = " / ";
    const size_t first = line.find(separator);
    const size_t second =
        first == std::string::npos ? first : line.find(separator, first + separator.size());
    if (second != std::string::npos) line.replace(second, separator.size(), "\n");
    return line;
}

// Hides and shows again: the object's appearance starts over.
void restart(engine::GameObject* object) {
    if (!object) return;
    // Switching off first matters when the object is still showing from an earlier hit; showing it
    // again alone would change nothing.
    object->setActive(false);
    object->setActive(true);
}
void setBar(engine::ui::Slider* slider, float minimum, float maximum, float value) {
    if (!slider) return;
    // The range goes in before the value, so that the value is set against the new limits and not
    // those of the previous match.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
}
void trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (animator) animator->setTrigger(name);
}
void moveOrder(engine::ui::Canvas* canvas, int difference) {
    // The shift is relative, so a raised canvas returns to its place only through an equal shift
    // the other way.
    if (canvas) canvas->sortingOrder += difference;
}
std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

// --- Tower ---

void UICEOMatchSimulatorExtendedTower::Init(int _maxHP) {
    // Starts the tower at full life and undoes the look of a destroyed one, so the same widget can
    // serve another match.
    maxHP = _maxHP;
    setBar(towerSlider.get(), 0, static_cast<float>(maxHP), static_cast<float>(maxHP));
    setLabel(currentHPText.get(), number(maxHP));
    setShown(towerImage.get(), true);
    setShown(deadImage.get(), false);
    setShown(towerDmgEffect, false);
}

void UICEOMatchSimulatorExtendedTower::receiveDamage(int damage, int previousHP) {
    // A hit without damage leaves no trace: no "-0", no sound and no effect.
    if (damage == 0) return;
    // Life stops at 0 while the damage text keeps the full hit: 50 damage on 30 life shows "-50"
    // and a life of 0.
    int life = std::max(0, previousHP - damage);
    if (towerSlider) towerSlider->setValue(static_cast<float>(life));
    restart(towerDmgEffect.get());
    setLabel(damageText.get(), "-" + number(damage));
    setLabel(currentHPText.get(), number(life));
    playMatchSound(match_sounds::kBuildingDamaged);
    // What follows belongs to the destroying hit alone: slow motion with the kill sound, and the
    // dead image in place of the tower.
    if (life > 0) return;
    startRoutine(slowMotion(0, match_sounds::kTurretKill));
    setShown(deadImage.get(), true);
    setShown(towerImage.get(), false);
}

// --- Nexus ---

void UICEOMatchSimulatorExtendedSetTeamCore::Init() {
    // Collects the canvases of the particle effects so that ChangeSortingOrder can move them along
    // with the nexus. Clearing first keeps a second Init from listing an effect twice and shifting
    // it by double the amount.
    pssRenderers.clear();
    for (const auto& effect : pss)
        if (effect)
            if (auto* renderer = effect->getComponent<engine::ui::Canvas>())
                pssRenderers.emplace_back(renderer);
    trigger(anim, "IDLE");
}

// The effects must move by the same amount as the canvases, or they would end up behind or in
// front of the nexus they belong to. Before Init the effects are not known and stay where they
// are.
void UICEOMatchSimulatorExtendedSetTeamCore::ChangeSortingOrder(int difference) {
    for (const auto& canvas : canvases)
        moveOrder(canvas.get(), difference);
    for (const auto& renderer : pssRenderers)
        moveOrder(renderer.get(), difference);
}

// --- Hero sounds ---

void UICEOMatchSimulatorHeroSounds::PlayAttackSound() {
    playRandomMatchSound(attackPlayerSounds);
}

void UICEOMatchSimulatorHeroSounds::PlayKillSound() {
    playMatchSound(match_sounds::kHeroKill);
}

// --- Hero box ---

void UICEOMatchSimulatorExtendedSetTeamHero::Init(DB::CCeo_List_HeroesPtr _hero,
                                                  DB::CGamer_Data_CeoPtr _gamer) {
    // Both may be null for a box without a player. The image and texts are then left untouched,
    // and the popup is set up only when there is a hero.
    hero = std::move(_hero);
    gamer = std::move(_gamer);
    if (hero) {
        if (heroImage)
            heroImage->sprite =
                widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, true));
        setLabel(skillsText.get(),
                 valuesInTwoLines(match::CEOGameInfo::getHeroSkillsStringShort(*hero)));
        setLabel(nameText.get(), core::LocaleManager::getLiteral(hero->loca_name.str()));
    }
    setShown(preAttackParticle, false);
    setShown(heroSkillText.get(), false);
    if (infoPopup && hero) infoPopup->Init(hero, gamer);
}

void UICEOMatchSimulatorExtendedSetTeamHero::showHeroSkillUsed(match::HeroSkillType type) {
    // The name is written before the restart, so that the appearance plays with the new skill and
    // not the last one.
    setLabel(heroSkillText.get(),
             DB::CCeo_List_Hero_SkillsDAO::GetSkillName(static_cast<int>(type)));
    if (heroSkillText) restart(&heroSkillText->gameObject());
}

int UICEOMatchSimulatorExtendedSetTeamHero::getHeroId() const {
    // An empty box answers 0.
    return hero ? hero->id : 0;
}

// --- Gamer box ---

void UICEOMatchSimulatorExtendedSetTeamGamer::Init(DB::CGamer_Data_CeoPtr _gamer, bool _myTeam) {
    gamer = std::move(_gamer);
    myTeam = _myTeam;
    // The lane comes from the gamer's current position and decides which attack events light this
    // box; without a gamer it falls back to the bottom lane.
    lane =
        gamer
            ? match::CEOGameInfo::getPositionLane(static_cast<CEOPosition>(gamer->current_position))
            : LaneFight::BOTTOM_LANE;
    if (nameText && gamer) nameText->setPlainText(DB::CGamer_Data_CeoDAO::GetName(*gamer));
    setResults(0, 0, 0);
    setShown(attackingImage, false);
    if (commonGamer) commonGamer->Init(gamer, 0);
    // Set before the photo is requested, because the callback drops the portrait when the box is
    // not active.
    isActive = true;
    if (gamerImage && gamer)
        characters::Photocall::GetPhoto(
            gamer->id.get(),
            [self = engine::Ref<UICEOMatchSimulatorExtendedSetTeamGamer>(this)](
                std::shared_ptr<const engine::ui::Sprite> portrait) {
                // The portrait may arrive after the box was disabled or destroyed, so the callback
                // holds a Ref and checks it before touching the image.
                if (!self || !self->isActive || !self->gamerImage || !portrait) return;
                self->gamerImage->sprite = std::move(portrait);
                self->gamerImage->gameObject().setActive(true);
            },
            false, false);
    using Self = UICEOMatchSimulatorExtendedSetTeamGamer;
    // Init can run again on the same box. Removing each listener before adding it keeps a single
    // registration, so an event is handled once.
    GameMode_EventManager::RemoveListener<match::CEOMatchLaneAttackEvent>(this,
                                                                          &Self::onLaneAttacks);
    GameMode_EventManager::AddListener<match::CEOMatchLaneAttackEvent>(this, &Self::onLaneAttacks);
    GameMode_EventManager::RemoveListener<match::CEOMatchUITurnFinishedEvent>(this,
                                                                              &Self::onEndTurn);
    GameMode_EventManager::AddListener<match::CEOMatchUITurnFinishedEvent>(this, &Self::onEndTurn);
}

void UICEOMatchSimulatorExtendedSetTeamGamer::setResults(int kills, int deaths, int assists) {
    setLabel(killsText.get(), number(kills));
    setLabel(deathsText.get(), number(deaths));
    setLabel(assistsText.get(), number(assists));
}

void UICEOMatchSimulatorExtendedSetTeamGamer::onLaneAttacks(match::CEOMatchLaneAttackEvent& e) {
    // Side and lane must both match, since boxes of either team listen to the same event. The mark
    // stays on until the turn-finished event.
    if (e.myTeam == myTeam && e.lane == lane) setShown(attackingImage, true);
}

void UICEOMatchSimulatorExtendedSetTeamGamer::onEndTurn(match::CEOMatchUITurnFinishedEvent&) {
    if (attackingImage && attackingImage->activeSelf()) attackingImage->setActive(false);
}

void UICEOMatchSimulatorExtendedSetTeamGamer::onDisable() {
    // From here on a late portrait is ignored; Init is what makes the box active again.
    isActive = false;
}

void UICEOMatchSimulatorExtendedSetTeamGamer::onDestroy() {
    using Self = UICEOMatchSimulatorExtendedSetTeamGamer;
    GameMode_EventManager::RemoveListener<match::CEOMatchLaneAttackEvent>(this,
                                                                          &Self::onLaneAttacks);
    GameMode_EventManager::RemoveListener<match::CEOMatchUITurnFinishedEvent>(this,
                                                                              &Self::onEndTurn);
}

// --- The panel ---

void Panel::Init(match::MatchTeamRoundStatsPtr _stats, match::MatchTeamRoundStatsPtr _rivalStats,
                 int ni, const match::LaneHitPoints& towersMaxHP, int nexusMaxHP) {
    // Zero stands for the player's own side. It also picks the blue animations over the red ones
    // further down.
    diff = ni;
    stats = std::move(_stats);
    rivalStats = std::move(_rivalStats);
    isMyTeam = diff == 0;
    // Missing stats give empty lists instead of an early return, so the boxes below are still
    // reset.
    gamers = stats ? stats->gamers : std::vector<DB::CGamer_Data_CeoPtr>{};
    heroes = stats ? stats->heroes : std::vector<DB::CCeo_List_HeroesPtr>{};
    tactic = stats ? stats->tactic : nullptr;

    // Skills still queued from the former match would otherwise show up in the new one. The
    // listener is swapped the same way as in the gamer box, to stay registered once.
    skillsPending.clear();
    GameMode_EventManager::RemoveListener<match::CEOMatchHeroSkillUsedEvent>(
        this, &Panel::OnHeroSkillUsed);
    GameMode_EventManager::AddListener<match::CEOMatchHeroSkillUsedEvent>(this,
                                                                          &Panel::OnHeroSkillUsed);

    // Boxes beyond the end of the lists get null, so they are initialised like the others but
    // without a player.
    for (size_t i = 0; i < heroesBox.size(); ++i)
        if (heroesBox[i])
            heroesBox[i]->Init(i < heroes.size() ? heroes[i] : nullptr,
                               i < gamers.size() ? gamers[i] : nullptr);
    for (size_t i = 0; i < gamersBox.size(); ++i)
        if (gamersBox[i]) gamersBox[i]->Init(i < gamers.size() ? gamers[i] : nullptr, diff == 0);

    if (core) core->Init();
    // Before a tactic is chosen the side has no tactic card to show, not an empty one.
    if (tacticBox) tacticBox->gameObject().setActive(tactic != nullptr);
    if (tacticBox && tactic) tacticBox->InitAsPreview(tactic, nullptr);
    // The strip needs the rival's skills as well, to tell which of this side's skills are
    // countered. Without stats it is set up empty, with team 0.
    if (extendedSetTactic)
        extendedSetTactic->Setup(
            stats ? stats->tacticSkills : std::vector<match::KYNTacticSkill>{},
            rivalStats ? rivalStats->tacticSkills : std::vector<match::KYNTacticSkill>{},
            stats ? stats->teamId() : 0);

    float damageMin = match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Damage_Min);
    for (auto* bar : {killChanceSlider.get(), killChanceEffectSlider.get()})
        if (bar) bar->setRange(0, 100);
    // The damage bars start at the balance table's minimum damage, not at 0, and end at the
    // nexus's full life.
    for (auto* bar : {nexusDamageSlider.get(), nexusDamageEffectSlider.get()})
        if (bar) bar->setRange(damageMin, static_cast<float>(nexusMaxHP));

    // The nexus starts full, and so do the towers below, each with its own lane's maximum.
    setBar(nexusHPSlider.get(), 0, static_cast<float>(nexusMaxHP), static_cast<float>(nexusMaxHP));
    setLabel(nexusHPText.get(), number(nexusMaxHP));

    if (topTower) topTower->Init(match::towerLife(towersMaxHP, LaneFight::TOP_LANE));
    if (midTower) midTower->Init(match::towerLife(towersMaxHP, LaneFight::MID_LANE));
    if (botTower) botTower->Init(match::towerLife(towersMaxHP, LaneFight::BOTTOM_LANE));
}

// Returns indexes in the order of the lane's positions, not of the roster: if the lane's positions
// are held by gamers 4 and 2, the result is 4, 2. A position nobody holds is skipped, and the
// first holder wins. The gamers at these indexes are not null.
std::vector<size_t> Panel::laneIndexes(LaneFight lane) const {
    std::vector<size_t> indexes;
    for (CEOPosition position : match::CEOGameInfo::getPositionsForLane(lane))
        for (size_t i = 0; i < gamers.size(); ++i)
            if (gamers[i] && gamers[i]->current_position == static_cast<int>(position)) {
                indexes.push_back(i);
                break;
            }
    return indexes;
}

// Any lane other than mid and top ends at the bottom tower, the dragon lane included, so a caller
// that may pass the dragon lane has to rule it out first.
Panel::Tower* Panel::laneTower(LaneFight lane) const {
    if (lane == LaneFight::MID_LANE) return midTower.get();
    if (lane == LaneFight::TOP_LANE) return topTower.get();
    return botTower.get();
}

void Panel::showHeroAttack(LaneFight lane) {
    // The bounds check is needed because the indexes come from the gamers, while the panel may
    // have fewer hero boxes.
    for (size_t i : laneIndexes(lane))
        if (i < heroesBox.size() && heroesBox[i])
            trigger(heroesBox[i]->anim, diff == 0 ? "BlueAttack" : "RedAttack");
}

void Panel::showHeroDefends(LaneFight lane, const std::vector<CEOPosition>& deadPositions) {
    for (size_t i : laneIndexes(lane)) {
        if (i >= heroesBox.size() || !heroesBox[i]) continue;
        // No null check is needed, as laneIndexes returns only indexes that hold a gamer.
        auto position = static_cast<CEOPosition>(gamers[i]->current_position);
        if (std::find(deadPositions.begin(), deadPositions.end(), position) !=
            deadPositions.end()) {
            // A defender listed as dead plays the damage animation; one who survived shows the
            // block effect with a miss sound instead.
            trigger(heroesBox[i]->anim, diff == 0 ? "BlueDamage" : "RedDamage");
        } else {
            setShown(heroesBox[i]->blockParticle, true);
            playRandomMatchSound(missPlayerSounds);
        }
    }
}

bool Panel::showBuildingDamage(LaneFight lane, int damage, int towerHP, int nexusHP) {
    // A standing tower takes the whole hit, and damage beyond its life does not pass on to the
    // nexus: 50 damage on a tower with 20 left fells it, leaves the nexus alone and returns false.
    if (towerHP >= 1) {
        if (Tower* tower = laneTower(lane)) tower->receiveDamage(damage, towerHP);
        return false;
    }
    setLabel(coreDamageText.get(), "-" + number(damage));
    restart(coreDamageEffect.get());
    int life = std::max(0, nexusHP - damage);
    if (nexusHPSlider) nexusHPSlider->setValue(static_cast<float>(life));
    setLabel(nexusHPText.get(), number(life));
    if (core) trigger(core->anim, "DAMAGE");
    playMatchSound(match_sounds::kBuildingDamaged);
    // True only when this hit brings the nexus to 0, as 50 damage on 40 life does. The death
    // itself is not played here but in UpdateNexusHP.
    return life == 0;
}

// Sets the bar and number to a given life, with no damage text or hit effect. Below 1 it also
// plays the nexus's end, so a call with 0 is what triggers the slow motion and the death
// animation.
void Panel::UpdateNexusHP(int nexusHP) {
    if (nexusHPSlider) nexusHPSlider->setValue(static_cast<float>(nexusHP));
    setLabel(nexusHPText.get(), number(nexusHP));
    if (nexusHP >= 1) return;
    startRoutine(slowMotion(2, match_sounds::kNexusKill));
    if (core) trigger(core->anim, "DEAD");
}

void Panel::refreshGamersResults(const match::GamerRoundResults& results) {
    for (const match::MatchGamerRoundResult& entry : results) {
        // Results are matched by gamer id, so their order does not matter and entries of the other
        // side's gamers are passed over.
        auto it = std::find_if(gamers.begin(), gamers.end(), [&](const auto& gamer) {
            return gamer && gamer->id.get() == entry.idgamer;
        });
        auto index = static_cast<size_t>(it - gamers.begin());
        // An unknown gamer gives an index equal to the list size and is skipped here, as is anyone
        // past the fifth place or without a box.
        if (it == gamers.end() || index > 4 || index >= gamersBox.size() || !gamersBox[index])
            continue;
        gamersBox[index]->setResults(entry.kills, entry.deaths, entry.assists);
    }
}

void Panel::processSkillsForPhase(match::CEOMatchLogPhaseType phase) {
    for (auto it = skillsPending.begin(); it != skillsPending.end();) {
        // Skills of other phases stay queued for their own call.
        if ((*it)->phase != phase) {
            ++it;
            continue;
        }
        // Finds the box through the hero id, which also leaves out skills of heroes that are not
        // on this side.
        for (size_t i = 0; i < heroes.size() && i < heroesBox.size(); ++i)
            if (heroes[i] && heroes[i]->id == (*it)->heroId && heroesBox[i]) {
                heroesBox[i]->showHeroSkillUsed((*it)->skillType);
                break;
            }
        // The entry is removed whether or not a box showed it, so it is handled once. Erase
        // returns the next entry, which is why the loop header does not advance.
        it = skillsPending.erase(it);
    }
}

// Hides the effects left from the fights and also drops the queued skills, so a phase that should
// still show its skills must be processed before this call.
void Panel::clearAllDices() {
    setShown(damageEffect, false);
    setShown(coreDamageEffect, false);
    for (const auto& box : heroesBox) {
        if (!box) continue;
        setShown(box->attackParticle, false);
        setShown(box->blockParticle, false);
        setShown(box->dieParticle, false);
    }
    for (Tower* tower : {topTower.get(), midTower.get(), botTower.get()})
        if (tower) setShown(tower->towerDmgEffect, false);
    skillsPending.clear();
}

void Panel::hideHeroAttackParticles() {
    for (const auto& box : heroesBox)
        if (box) setShown(box->attackParticle, false);
}

void Panel::hideHeroDefendParticles() {
    for (const auto& box : heroesBox)
        if (box) {
            setShown(box->blockParticle, false);
            setShown(box->dieParticle, false);
        }
}

void Panel::HighlightLane(LaneFight lane, bool isOn, bool isAttacking, bool isOurTowerAlive) {
    // Switching off applies the exact opposite shift. The attack and tower flags must therefore be
    // the same in both calls: a canvas at order 5 comes back to 5 only if the same widgets are
    // moved each time.
    int d = isOn ? kHighlightOrder : -kHighlightOrder;
    // The defending side's nexus is raised when the lane's tower is gone, as it is then the
    // target; with the tower standing, the tower is raised further down.
    if (!isAttacking && !isOurTowerAlive && core) core->ChangeSortingOrder(d);
    for (size_t i : laneIndexes(lane)) {
        if (i < heroesBox.size() && heroesBox[i]) moveOrder(heroesBox[i]->canvas.get(), d);
        if (i < gamersBox.size() && gamersBox[i]) moveOrder(gamersBox[i]->canvas.get(), d);
    }
    // The dragon lane has no tower of its own, and laneTower would answer with the bottom one.
    if (!isAttacking && isOurTowerAlive && lane != LaneFight::DRAGON_LANE)
        if (Tower* tower = laneTower(lane)) moveOrder(tower->canvas.get(), d);
    // The wind-up effect belongs to the attackers and starts only when the highlight goes on.
    if (isOn && isAttacking)
        for (size_t i : laneIndexes(lane))
            if (i < heroesBox.size() && heroesBox[i])
                restart(heroesBox[i]->preAttackParticle.get());
}

void Panel::showDragonBuff() {
    if (extendedSetTactic) extendedSetTactic->DragonBuff(true);
}

void Panel::endDragonBuff() {
    if (extendedSetTactic) extendedSetTactic->DragonBuff(false);
}

void Panel::SetupChance(const std::vector<CEOPosition>& positions,
                        UICEOCommonGamerHeroChance& chance) {
    std::vector<DB::CGamer_Data_CeoPtr> attackers, defenders;
    std::vector<DB::CCeo_List_HeroesPtr> attackerHeroes, defenderHeroes;
    // Collects one side's gamers and heroes at the given positions, in the order of the positions.
    // A side without stats adds nothing, so its lists stay empty.
    auto pick = [&positions](const match::MatchTeamRoundStatsPtr& side, auto& gamerList,
                             auto& heroList) {
        if (!side) return;
        for (CEOPosition position : positions)
            for (size_t i = 0; i < side->gamers.size(); ++i)
                if (side->gamers[i] &&
                    side->gamers[i]->current_position == static_cast<int>(position)) {
                    gamerList.push_back(side->gamers[i]);
                    // A missing hero is added as null, because the two lists are read as pairs and
                    // skipping it would shift later heroes to the wrong gamer.
                    heroList.push_back(i < side->heroes.size() ? side->heroes[i] : nullptr);
                }
    };
    // This panel's side goes in as the attackers, so the caller picks whose chance is shown by
    // choosing the panel.
    pick(stats, attackers, attackerHeroes);
    pick(rivalStats, defenders, defenderHeroes);
    chance.Init(attackers, attackerHeroes, defenders, defenderHeroes, isMyTeam, false, false,
                false);
}

void Panel::OnHeroSkillUsed(match::CEOMatchHeroSkillUsedEvent& e) {
    // The event arrives by reference and is shown only later, so the queue keeps its own copy.
    skillsPending.push_back(std::make_shared<match::CEOMatchHeroSkillUsedEvent>(e));
}

void Panel::onDestroy() {
    // Gamer boxes remove their own listeners; the panel has just this one to take back.
    GameMode_EventManager::RemoveListener<match::CEOMatchHeroSkillUsedEvent>(
        this, &Panel::OnHeroSkillUsed);
}

}  // namespace ui
