#pragma once

// The computer rival's lane commands: for each lane an aggressivity snapped to one of five
// levels from how promising an attack looks against how exposed the rival is, and the most
// promising lane focused at the highest level.

#include <array>

#include "engine/core/object.h"
#include "match/match_records.h"

namespace match {

class KYNMatchIARival : public engine::Component {
  public:
    // The component of the scene, or a new object "KYNMatchIARival" holding it. The tower life
    // and the levels are read from the balance once, when it is made.
    static KYNMatchIARival* Instance();

    MatchRoundResultPtr roundStatus;
    TeamGlobalStats playerStatsTop;
    TeamGlobalStats playerStatsMid;
    TeamGlobalStats playerStatsBot;
    int maxTowerHP = 0;
    float aggressivityStep = 0;
    std::array<float, 5> roundValues{};

    void awake() override;
    void onDestroy() override;

    void InitRound(const MatchRoundResultPtr& round);
    // Writes the rival's pending lane commands for the round in play.
    void CalculeCommands();
    void refreshRoundInfo(const MatchRoundResultPtr& round) { roundStatus = round; }
    int calculeLaneScore(int killchance, int currentTowerHP) const;

    // The club's lane commands where no player gives them, planned from the club's side as the
    // rival plans its own: at a round's set-up, then again whenever the rival would re-plan.
    MatchRoundResultPtr clubRoundStatus;
    void planClubRound(const MatchRoundResultPtr& round);
    void planClubCommands();
    // The level nearest the ratio clamped to the outer levels; a tie goes to the lower level.
    float getClampedRatio(float ratio) const;

  private:
    struct SidePlan;
    // Each tower lane's level and the focused lane of the side the plan is for.
    void planLanes(const SidePlan& plan, float (&levels)[3], LaneFight& focus) const;
};

}  // namespace match
