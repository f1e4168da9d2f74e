// Staged aggressivity, lane focus and the lane statistics.

#include "match/match_fixture.h"

namespace {

// Aggressivity passes through two stages, a staged value that the getter returns and an applied
// value that the lane totals read, while focus has a single stage. The test moves one lane through
// both stages to show where the totals change.
TEST_F(MatchTest, PendingAggressivityWaitsForTheNextTurnWhileFocusCountsAtOnce) {
    auto r = round();
    stats->setLaneAggresivity(match::LaneFight::TOP_LANE, 1.5f);
    EXPECT_FLOAT_EQ(stats->getLaneAggresivity(match::LaneFight::TOP_LANE), 1.5f);
    // Top gamer 60 against 60: unchanged until the commands apply.
    EXPECT_EQ(stats->calculateTotalAttackLaneValues(match::LaneFight::TOP_LANE, false, true, true),
              60);
    // Applying moves the staged 1.5 into the totals: 60 x 1.5 = 90 on the attack.
    stats->applyMatchConfigurationsRound();
    EXPECT_EQ(stats->calculateTotalAttackLaneValues(match::LaneFight::TOP_LANE, false, true, true),
              90);
    // The club's own defence when the rival attacks: 60 x (2 - 1.5).
    EXPECT_EQ(
        stats->calculateTotalAttackLaneValues(match::LaneFight::TOP_LANE, false, false, false), 30);
    // Above 2 the defence factor turns negative and nothing clamps it: 2 - 2.5 = -0.5, and 60 x
    // -0.5 = -30.
    stats->setLaneAggresivity(match::LaneFight::TOP_LANE, 2.5f);
    stats->applyMatchConfigurationsRound();
    EXPECT_EQ(
        stats->calculateTotalAttackLaneValues(match::LaneFight::TOP_LANE, false, false, false),
        -30);

    // One lane holds the focus at a time, so giving it to mid takes it from top, with no apply in
    // between.
    stats->setLaneFocus(match::LaneFight::TOP_LANE, true);
    stats->setLaneFocus(match::LaneFight::MID_LANE, true);
    EXPECT_FALSE(stats->getLaneFocus(match::LaneFight::TOP_LANE));
    EXPECT_EQ(stats->getLaneSelected(), match::LaneFight::MID_LANE);
    // With no lane focused getLaneSelected still answers BOTTOM_LANE, so isAnyLaneSeleted has to
    // be asked first to tell that from a real focus on bottom.
    stats->setLaneFocus(match::LaneFight::MID_LANE, false);
    EXPECT_FALSE(stats->isAnyLaneSeleted());
    EXPECT_EQ(stats->getLaneSelected(), match::LaneFight::BOTTOM_LANE);
    (void)r;
}

TEST_F(MatchTest, LaneStatisticsTruncateEachGamerAndApplyTheDragonBuffBeforeAveraging) {
    // The fractions show where the cut is made. If the 12.9s were summed and buffed before
    // truncating, 25.8 x 1.5 / 2 = 19.35 would give 19 against 12 and a chance of 79 instead of
    // 75.
    auto carry = fighter(DB::CEOPosition::Bot_Carry, 12.9f, 40);
    auto support = fighter(DB::CEOPosition::Bot_Support, 12.9f, 40);
    auto enemy = fighter(DB::CEOPosition::Bot_Carry, 40, 12.9f);
    // (12 + 12) / 2 = 12 against 12: kill chance 50.
    auto plain = match::KYNMatchStatsManager::calculeStats(
        match::LaneFight::BOTTOM_LANE, {carry, support}, {enemy}, false, false, false);
    // The chance is the attack over twice the defence, in percent: 12 / 24 gives 50, and the
    // buffed 18 / 24 below gives 75.
    EXPECT_EQ(plain.HeroAttack, 50);
    EXPECT_EQ(plain.HeroDefense, 100 - 50);
    simulator->iHaveDragon = true;  // 24 x 1.5 = 36, averaged 18 against 12: 75
    auto buffed = match::KYNMatchStatsManager::calculeStats(
        match::LaneFight::BOTTOM_LANE, {carry, support}, {enemy}, true, false, false);
    EXPECT_EQ(buffed.HeroAttack, 75);
    // iHaveDragon is still set here; the first flag being false is what keeps the buff out, so the
    // chance is 50 again.
    EXPECT_EQ(match::KYNMatchStatsManager::calculeStats(
                  match::LaneFight::BOTTOM_LANE, {carry, support}, {enemy}, false, false, false)
                  .HeroAttack,
              50);
}

TEST_F(MatchTest, TheTurnEventRecomputesEveryLaneWithTheRivalsCommands) {
    auto r = round();
    // Copying the object, not the pointer, keeps the old numbers whatever later happens to the
    // lane's statistics.
    auto before = *stats->getCurrentLaneStats(match::LaneFight::MID_LANE);
    stats->setRivalLaneAggresivity(match::LaneFight::MID_LANE, 0.5f);
    stats->applyMatchConfigurationsRound();
    // Applying the commands leaves the lane statistics as they were; the start of the turn is what
    // recomputes them.
    EXPECT_EQ(stats->getCurrentLaneStats(match::LaneFight::MID_LANE)->HeroAttack,
              before.HeroAttack);
    EventRecorder<match::CEOMatchStatsRecalculedEvent> recomputed;
    simulator->turnStart(r);
    // The rival's mid defence 60 x 1.5 = 90: the club's chance 60 / 180 x 100 = 33.
    EXPECT_EQ(stats->getCurrentLaneStats(match::LaneFight::MID_LANE)->HeroAttack, 33);
    EXPECT_EQ(recomputed.events.size(), 1u);
    // A value outside the enum gets the top lane's statistics, not null.
    EXPECT_EQ(stats->getCurrentLaneStats(static_cast<match::LaneFight>(9)),
              stats->getCurrentLaneStats(match::LaneFight::TOP_LANE));
}

// The turn's statistics are worked out when first asked for, yet from the lanes as the turn
// left them; a screen holding the last turn's keeps those.
TEST_F(MatchTest, ATurnsLaneStatisticsStayTheTurnsWhenAskedForLater) {
    auto r = round();
    // Holding the pointer across the turn checks that a new turn brings a new object and does not
    // rewrite the one a screen still shows.
    match::TeamGlobalStatsPtr held = stats->getCurrentLaneStats(match::LaneFight::MID_LANE);
    const int heldChance = held->HeroAttack;
    stats->setRivalLaneAggresivity(match::LaneFight::MID_LANE, 0.5f);
    stats->applyMatchConfigurationsRound();
    simulator->turnStart(r);
    // From here every input of the mid lane changes after the turn has started: the attacks, the
    // dragon and the rival's command. The answer must still be 60 / 180 = 33, so the inputs have
    // to be captured at the turn's start.
    for (const auto& gamer : r->myStats->gamerTotalAtts)
        gamer->HeroAttack = 600;
    simulator->iHaveDragon = true;
    stats->setRivalLaneAggresivity(match::LaneFight::MID_LANE, 1.5f);
    stats->applyMatchConfigurationsRound();
    EXPECT_EQ(stats->getCurrentLaneStats(match::LaneFight::MID_LANE)->HeroAttack, 33);
    EXPECT_EQ(held->HeroAttack, heldChance);
    // A new round starts the lanes again from its own totals.
    stats->resetLaneStats();
    EXPECT_NE(stats->getCurrentLaneStats(match::LaneFight::MID_LANE)->HeroAttack, 33);
}

}  // namespace
