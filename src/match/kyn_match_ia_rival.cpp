/*
 * Plans a side's lane commands by weighing, lane by lane, how good an attack looks against how
 * exposed the side is. CalculeCommands does so for the rival and planClubCommands for the club;
 * each builds a SidePlan from lane statistics and its stored round, has planLanes turn it into
 * levels and a focus lane, writes these to the stats manager and then triggers the refresh events.
 * The scores rest on the tower life and step that awake reads, so awake must run before a plan is
 * made.
 */
#include "match/kyn_match_ia_rival.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/club/balance.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::truncToInt;

namespace {

engine::Ref<KYNMatchIARival>& instanceRef() {
    static engine::Ref<KYNMatchIARival> instance;
    return instance;
}

}  // namespace

KYNMatchIARival* KYNMatchIARival::Instance() {
    auto& ref = instanceRef();
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNMatchIARival>();
        if (!found)
            found = engine::GameObject::create("KYNMatchIARival")->addComponent<KYNMatchIARival>();
        ref = engine::Ref<KYNMatchIARival>(found);
    }
    return ref.get();
}

void KYNMatchIARival::awake() {
    maxTowerHP = truncToInt(match_tables::value(&Balance::gb_Match_Towers_Life_Max));
    aggressivityStep = match_tables::value(&Balance::gb_Match_attack_lineup) / 100.0f;
    // Needs the step set just above. A balance value of 10 gives a step of 0.1 and the levels 0.8,
    // 0.9, 1.0, 1.1 and 1.2.
    for (int i = 0; i < 5; ++i)
        roundValues[static_cast<size_t>(i)] = aggressivityStep * static_cast<float>(i - 2) + 1.0f;
}

void KYNMatchIARival::onDestroy() {
    if (instanceRef().get() == this) instanceRef().reset();
}

void KYNMatchIARival::InitRound(const MatchRoundResultPtr& round) {
    roundStatus = round;
    CalculeCommands();
}

int KYNMatchIARival::calculeLaneScore(int killchance, int currentTowerHP) const {
    // Truncates once, on the weighted sum. With weights 1 and 2, a kill chance of 60 and a tower
    // at 4 of 10, the score is 60 + 2 x 6 = 72.
    return truncToInt(match_tables::value(&Balance::gb_ia_lane_chance_ponderizer) *
                          static_cast<float>(killchance) +
                      match_tables::value(&Balance::gb_ia_tower_hp_ponderizer) *
                          static_cast<float>(maxTowerHP - currentTowerHP));
}

float KYNMatchIARival::getClampedRatio(float ratio) const {
    float low = 1.0f - 2.0f * aggressivityStep;
    float high = 1.0f + 2.0f * aggressivityStep;
    // The inner min and max put the bounds in order, so a negative step still gives a valid range.
    // With a step of 0.1 a ratio of 1.37 is cut to 1.2, and 0.94 snaps to 0.9.
    float clamped = std::min(std::max(ratio, std::min(low, high)), std::max(low, high));
    float best = roundValues[0];
    float distance = 100.0f;
    for (float level : roundValues) {
        float d = std::fabs(level - clamped);
        if (d < distance) {
            distance = d;
            best = level;
        }
    }
    return best;
}

// One side's plan: for each tower lane, an attack score (its kill chance and the other side's
// tower damage) over a defence score (100 minus the other side's kill chance, its own tower
// damage, and its nexus damage once that tower is down), snapped to a level; the lane of the
// largest ratio is focused at the highest level.
struct KYNMatchIARival::SidePlan {
    const TeamGlobalStats* outlook[3];  // the planning side's lane statistics: own kill chance
                                        // in HeroAttack, 100 minus the other's in HeroDefense
    const LaneHitPoints* ownTowers;
    const LaneHitPoints* otherTowers;
    int ownNexusMaxHP;
    int ownNexusHP;
};

void KYNMatchIARival::planLanes(const SidePlan& plan, float (&levels)[3], LaneFight& focus) const {
    float ratios[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The index ties kTowerLanes, the outlook and the ratios together: 0 must be the top lane,
        // 1 mid and 2 bottom, since the focus is read off by index.
        LaneFight lane = kTowerLanes[i];
        const TeamGlobalStats& lanes = *plan.outlook[i];
        int attack = calculeLaneScore(lanes.HeroAttack, towerLife(*plan.otherTowers, lane));
        int ownTower = towerLife(*plan.ownTowers, lane);
        int defense = calculeLaneScore(lanes.HeroDefense, ownTower);
        // Lost nexus life weighs as much as lost tower life: with a weight of 2, a nexus at 15 of
        // 20 adds 10 to the defence score.
        if (ownTower == 0)
            defense += truncToInt(match_tables::value(&Balance::gb_ia_tower_hp_ponderizer) *
                                  static_cast<float>(plan.ownNexusMaxHP - plan.ownNexusHP));
        float ratio = static_cast<float>(attack) / static_cast<float>(defense);
        // Both scores 0: no lean either way.
        if (std::isnan(ratio)) ratio = 1.0f;
        ratios[i] = ratio;
        levels[i] = getClampedRatio(ratio);
    }
    // Compares the raw ratios, since snapped levels can tie: with a step of 0.1 both 1.5 and 2.0
    // snap to 1.2, yet 2.0 takes the focus. Equal ratios go to top, then mid.
    float largest = std::max({ratios[0], ratios[1], ratios[2]});
    focus = largest == ratios[0]   ? LaneFight::TOP_LANE
            : largest == ratios[1] ? LaneFight::MID_LANE
                                   : LaneFight::BOTTOM_LANE;
}

namespace {

// The rival's outlook of a lane from the club's statistics: the kill chances change places.
TeamGlobalStats fromTheOtherSide(const TeamGlobalStats& club) {
    TeamGlobalStats rival = club;
    // A club HeroAttack of 60 and HeroDefense of 45 give the rival 55 and 40. Both lines read the
    // club's values, because rival.HeroAttack is already overwritten when the second one runs.
    rival.HeroAttack = 100 - club.HeroDefense;
    rival.HeroDefense = 100 - club.HeroAttack;
    return rival;
}

}  // namespace

void KYNMatchIARival::CalculeCommands() {
    if (!roundStatus) {
        engine::Log::warning("The rival has no round to plan its lane commands for");
        return;
    }
    auto* stats = KYNMatchStatsManager::Instance();
    playerStatsTop = stats->calculeLaneStats(LaneFight::TOP_LANE, true, false, false);
    playerStatsMid = stats->calculeLaneStats(LaneFight::MID_LANE, true, false, false);
    playerStatsBot = stats->calculeLaneStats(LaneFight::BOTTOM_LANE, true, false, false);

    const MatchRoundResult& round = *roundStatus;
    TeamGlobalStats outlook[3] = {fromTheOtherSide(playerStatsTop),
                                  fromTheOtherSide(playerStatsMid),
                                  fromTheOtherSide(playerStatsBot)};
    // The plan only borrows pointers to the local outlook and the round, so it must not outlive
    // them. The rival is the planning side, so its towers come first.
    SidePlan plan{{&outlook[0], &outlook[1], &outlook[2]},
                  &round.rivalTowersHP,
                  &round.myTowersHP,
                  round.rivalNexusMaxHP,
                  round.rivalNexusHP};
    float levels[3] = {};
    LaneFight focus = LaneFight::TOP_LANE;
    planLanes(plan, levels, focus);
    for (int i = 0; i < 3; ++i)
        stats->setRivalLaneAggresivity(kTowerLanes[i], levels[i]);
    // Overwrites the level just written for the focused lane, so it has to come after the loop.
    stats->setRivalLaneAggresivity(focus, 2.0f * aggressivityStep + 1.0f);
    stats->setRivalLaneFocus(focus, true);

    // Listeners are told only after the levels and the focus are written.
    GameMode_EventManager::TriggerEvent(CEOMatchRefreshIACommands());
    GameMode_EventManager::TriggerEvent(CEOMatchRefreshPlayerCommands());
}

void KYNMatchIARival::planClubRound(const MatchRoundResultPtr& round) {
    clubRoundStatus = round;
    planClubCommands();
}

void KYNMatchIARival::planClubCommands() {
    if (!clubRoundStatus) {
        engine::Log::warning("The club has no round to plan its lane commands for");
        return;
    }
    auto* stats = KYNMatchStatsManager::Instance();
    const MatchRoundResult& round = *clubRoundStatus;
    TeamGlobalStats outlook[3];
    // These statistics are already seen from the club's side, so the kill chances are not swapped
    // as they are for the rival.
    for (int i = 0; i < 3; ++i)
        outlook[i] = stats->laneStatsWithoutClubCommands(kTowerLanes[i]);
    SidePlan plan{{&outlook[0], &outlook[1], &outlook[2]},
                  &round.myTowersHP,
                  &round.rivalTowersHP,
                  round.myNexusMaxHP,
                  round.myNexusHP};
    float levels[3] = {};
    LaneFight focus = LaneFight::TOP_LANE;
    planLanes(plan, levels, focus);
    for (int i = 0; i < 3; ++i)
        stats->setLaneAggresivity(kTowerLanes[i], levels[i]);
    stats->setLaneAggresivity(focus, 2.0f * aggressivityStep + 1.0f);
    stats->setLaneFocus(focus, true);

    GameMode_EventManager::TriggerEvent(CEOMatchRefreshPlayerCommands());
}

}  // namespace match
