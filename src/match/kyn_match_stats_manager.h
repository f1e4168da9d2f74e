#pragma once

// Lane commands of both teams (staged aggressivity, focus) and the per-lane statistics that
// the match screens show and the lane fights use.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "match/lane_table.h"
#include "match/match_records.h"

namespace match {

class CEOMatchTurnPassedEvent;

class KYNMatchStatsManager : public engine::Component {
  public:
    using AggressivityMap = LaneTable<float>;
    using FocusMap = LaneTable<bool>;

    KYNMatchStatsManager();
    ~KYNMatchStatsManager() override;

    // The manager of the scene, or a new object "KYNMatcStatsManager" holding it.
    static KYNMatchStatsManager* Instance();

    MatchTeamRoundStatsPtr myTeamStatsBase;
    MatchTeamRoundStatsPtr rivalTeamStatsBase;
    TeamGlobalStatsPtr topLaneStats;
    TeamGlobalStatsPtr midLaneStats;
    TeamGlobalStatsPtr botLaneStats;
    TeamGlobalStatsPtr jungleLaneStats;

    // The six command maps, made with their defaults on first access.
    AggressivityMap& LaneAggresivity();
    AggressivityMap& ProvisionalLaneAggresivity();
    FocusMap& LaneFocus();
    AggressivityMap& RivalLaneAggresivity();
    AggressivityMap& RivalProvisionalLaneAggresivity();
    FocusMap& RivalLaneFocus();

    void Init(const MatchRoundResult& round);
    void Finish();
    void ResetAllComands();
    void applyMatchConfigurationsRound();
    void resetLaneStats();

    void setLaneAggresivity(LaneFight lane, float value) {
        ProvisionalLaneAggresivity()[lane] = value;
    }
    void setRivalLaneAggresivity(LaneFight lane, float value) {
        RivalProvisionalLaneAggresivity()[lane] = value;
    }
    float getLaneAggresivity(LaneFight lane) { return ProvisionalLaneAggresivity()[lane]; }
    float getRivalLaneAggresivity(LaneFight lane) {
        return RivalProvisionalLaneAggresivity()[lane];
    }
    bool setLaneFocus(LaneFight lane, bool focus);
    bool setRivalLaneFocus(LaneFight lane, bool focus);
    bool getLaneFocus(LaneFight lane);
    bool getRivalLaneFocus(LaneFight lane);
    bool isAnyLaneSeleted();
    bool isRivalAnyLaneSeleted();
    LaneFight getLaneSelected();
    LaneFight getRivalLaneSelected();

    // Lane statistics of two lists of gamer totals (kill chances and base damages).
    static TeamGlobalStats calculeStats(LaneFight lane, const GamerAttributesList& mine,
                                        const GamerAttributesList& rival, bool withbonuses,
                                        bool provisionalAggresivity, bool withRivalAggresivity);
    TeamGlobalStats calculeLaneStats(LaneFight lane, bool withBonuses,
                                     bool useProvisionalAggresivity, bool useRivalAgressivity);
    // A whole-team preview of two line-ups: no commands, no dragon buff.
    static TeamGlobalStats calculeLaneStats(
        const std::vector<DB::CGamer_Data_CeoPtr>& attackingGamers,
        const std::vector<DB::CCeo_List_HeroesPtr>& attackingHeroes,
        const std::vector<DB::CGamer_Data_CeoPtr>& defendingGamers,
        const std::vector<DB::CCeo_List_HeroesPtr>& defendingHeroes);
    TeamGlobalStatsPtr getCurrentLaneStats(LaneFight lane);
    // The club's statistics of a lane with the rival's applied commands and the dragon buffs,
    // the club's own commands left out: what the club's planner reads, as the rival's reads
    // calculeLaneStats(lane, true, false, false).
    TeamGlobalStats laneStatsWithoutClubCommands(LaneFight lane);
    MatchGamerTotalAttributesPtr getTeamPositionStats(DB::CEOPosition position, bool myTeam);
    int calculateTotalAttackLaneValues(LaneFight lane, bool isDamagePhase, bool iAttack,
                                       bool calculatingAttack);
    void OnNewTurn(CEOMatchTurnPassedEvent& e);

    void onDestroy() override;

  private:
    struct PendingTurn;

    TeamGlobalStatsPtr& cachedLane(LaneFight lane);

    std::optional<AggressivityMap> laneAggresivity_;
    std::optional<AggressivityMap> provisionalLaneAggresivity_;
    std::optional<FocusMap> laneFocus_;
    std::optional<AggressivityMap> rivalLaneAggresivity_;
    std::optional<AggressivityMap> rivalProvisionalLaneAggresivity_;
    std::optional<FocusMap> rivalLaneFocus_;
    // The last turn's lanes not yet worked out into statistics.
    std::unique_ptr<PendingTurn> pending_;
};

}  // namespace match
