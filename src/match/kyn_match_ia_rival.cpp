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
    return truncToInt(match_tables::value(&Balance::gb_ia_lane_chance_ponderizer) *
                          static_cast<float>(killchance) +
                      match_tables::value(&Balance::gb_ia_tower_hp_ponderizer) *
                          static_cast<float>(maxTowerHP - currentTowerHP));
}

float KYNMatchIARival::getClampedRatio(float ratio) const {
    float low = 1.0f - 2.0f * aggressivityStep;
    float high = 1.0f + 2.0f * aggressivityStep;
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
    float ratios[3] = {};
    const TeamGlobalStats* laneStats[3] = {&playerStatsTop, &playerStatsMid, &playerStatsBot};
    for (int i = 0; i < 3; ++i) {
        LaneFight lane = kTowerLanes[i];
        const TeamGlobalStats& club = *laneStats[i];
        int attack = calculeLaneScore(100 - club.HeroDefense, towerLife(round.myTowersHP, lane));
        int rivalTower = towerLife(round.rivalTowersHP, lane);
        int defense = calculeLaneScore(100 - club.HeroAttack, rivalTower);
        if (rivalTower == 0)
            defense += truncToInt(match_tables::value(&Balance::gb_ia_tower_hp_ponderizer) *
                                  static_cast<float>(round.rivalNexusMaxHP - round.rivalNexusHP));
        float ratio = static_cast<float>(attack) / static_cast<float>(defense);
        // Both scores 0: no lean either way.
        if (std::isnan(ratio)) ratio = 1.0f;
        ratios[i] = ratio;
        stats->setRivalLaneAggresivity(lane, getClampedRatio(ratio));
    }

    float largest = std::max({ratios[0], ratios[1], ratios[2]});
    LaneFight focus = largest == ratios[0]   ? LaneFight::TOP_LANE
                      : largest == ratios[1] ? LaneFight::MID_LANE
                                             : LaneFight::BOTTOM_LANE;
    stats->setRivalLaneAggresivity(focus, 2.0f * aggressivityStep + 1.0f);
    stats->setRivalLaneFocus(focus, true);

    GameMode_EventManager::TriggerEvent(CEOMatchRefreshIACommands());
    GameMode_EventManager::TriggerEvent(CEOMatchRefreshPlayerCommands());
}

}  // namespace match
