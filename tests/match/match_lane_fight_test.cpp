// The lane fight roll, the skill roll and its counters, and the deaths after a won fight.

#include "match/match_fixture.h"

namespace {

// Drives two steps of a lane attack separately, always with the club attacking: the roll that
// decides whether the attack succeeds, and the deaths that follow a success.
class LaneFightTest : public MatchTest {
  protected:
    // Runs the roll with no tactic skills on either side, so only the gamers' stats, the towers,
    // the pushed roll and the number of earlier misses matter. Tests that need tactic skills call
    // calculeLaneKill directly.
    bool fight(match::MatchRoundResult& rr, match::LaneFight lane, int misses) {
        return simulator->calculeLaneKill(*rr.myStats, *rr.rivalStats, lane, {}, {}, rr.myTowersHP,
                                          rr.rivalTowersHP, misses);
    }
    // Applies the deaths as if the club had just won in the lane and returns the positions that
    // died, in the order of death. Kills go to myTeamResult and deaths to rivalTeamResult.
    std::vector<DB::CEOPosition> deaths(match::MatchRoundResult& rr, match::LaneFight lane) {
        return simulator->updateTeamRoundResultAfterTowerStep(
            *rr.myStats, *rr.rivalStats, rr.myTeamResult, rr.rivalTeamResult, true, lane);
    }
};

TEST_F(LaneFightTest, TheRollMustNotExceedTheChanceUnlessTwoFightsWereLost) {
    auto r = round();
    // Index 0 is the top gamer; the lists run by position, one below the position number.
    r->myStats->gamerTotalAtts[0]->HeroAttack = 60;
    r->rivalStats->gamerTotalAtts[0]->HeroDefense = 50;  // chance 60 in the top lane
    struct Case {
        int misses;
        float roll;
        bool success;
    } cases[] = {{0, 60.0f, true},
                 {0, 60.01f, false},
                 {0, 0.0f, true},
                 {1, 100.0f, false},
                 {2, 100.0f, true}};
    // A roll equal to the chance succeeds, so 60 passes and 60.01 fails. After one miss a roll of
    // 100 still fails, but after two the attack succeeds whatever the roll.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.misses) + " misses, roll " + std::to_string(c.roll));
        pushFloats({c.roll});
        EXPECT_EQ(fight(*r, match::LaneFight::TOP_LANE, c.misses), c.success);
    }
    // A lost fight logs no dead hero and the defending heroes of the lane.
    EventRecorder<match::CEOMatchLogGamerDeadEvent> logged;
    pushFloats({100.0f});
    EXPECT_FALSE(fight(*r, match::LaneFight::TOP_LANE, 0));
    // The recorder was created after the table of cases, so it holds the entry of this last fight
    // alone.
    ASSERT_EQ(logged.events.size(), 1u);
    EXPECT_TRUE(logged.events[0].deadHeroes.empty());
    ASSERT_EQ(logged.events[0].defendingHeroes.size(), 1u);
    // Hero 21 is the top hero of side 2: the side number followed by the position.
    EXPECT_EQ(logged.events[0].defendingHeroes[0]->id, 21);
}

TEST_F(LaneFightTest, TowerBonusesApplyOnlyWhileTheirTowerStandsAndNeverAtTheDragon) {
    tacticSkill(match::TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS, 2);
    auto r = round();
    std::vector<match::KYNTacticSkill> defending{
        {match::TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS, 1}};
    EventRecorder<match::CEOMatchLogLaneAttackEvent> attacks;
    EventRecorder<match::CEOMatchTacticSkillUsedEvent> tactics;
    // 60 against 60 doubled to 120: chance 25, so a roll of 30 fails.
    pushFloats({30.0f, 30.0f, 30.0f});
    // The skill is passed as the defender's, and the lane's tower still has hit points, so the
    // defence is doubled and the roll of 30 is above the chance of 25.
    EXPECT_FALSE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats, match::LaneFight::TOP_LANE,
                                            {}, defending, r->myTowersHP, r->rivalTowersHP, 0));
    EXPECT_EQ(attacks.events.back().totalDefense, 60);  // logged before the bonus
    // With no hit points the tower counts as fallen. The defence stays at 60 and the same roll of
    // 30 now passes.
    r->rivalTowersHP[match::LaneFight::TOP_LANE] = 0;
    EXPECT_TRUE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats, match::LaneFight::TOP_LANE,
                                           {}, defending, r->myTowersHP, r->rivalTowersHP, 0));
    EXPECT_TRUE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats,
                                           match::LaneFight::DRAGON_LANE, {}, defending,
                                           r->myTowersHP, r->rivalTowersHP, 0));
    // Of the three fights only the first applied the bonus, so only that one reports the skill as
    // used.
    EXPECT_EQ(tactics.events.size(), 1u);
}

// The skill makes its own draw first and passes when the draw is below its chance; then each
// opponent with a counter makes one draw. Counters on one gamer add up, 30 and 30 to 60, and share
// a single draw, so 59 cancels the skill and 60 does not. With several holders the last draw
// replaces the earlier verdict: 0 would cancel, but the 99 after it lets the skill fire.
TEST_F(LaneFightTest, CounterSkillsCancelARollThatPassed) {
    heroSkill(match::HeroSkillType::BONUS_ON_KILL, 100);
    heroSkill(match::HeroSkillType::COUNTER_ENEMY_SKILL, 30);
    auto one = fighter(DB::CEOPosition::Top, 50, 50, {match::HeroSkillType::COUNTER_ENEMY_SKILL});
    auto two = fighter(
        DB::CEOPosition::Top, 50, 50,
        {match::HeroSkillType::COUNTER_ENEMY_SKILL, match::HeroSkillType::COUNTER_ENEMY_SKILL});
    auto none = fighter(DB::CEOPosition::Mid);
    struct Case {
        const char* name;
        match::GamerAttributesList opponents;
        std::vector<int> draws;  // the skill's draw, then one per counter holder
        bool fires;
    } cases[] = {
        {"no counter", {none}, {99}, true},
        {"one counter, draw 29", {one}, {0, 29}, false},
        {"one counter, draw 30", {one}, {0, 30}, true},
        {"two counters on one gamer, draw 59", {two}, {0, 59}, false},
        {"two counters on one gamer, draw 60", {two}, {0, 60}, true},
        {"the last holder decides", {one, none, one}, {0, 0, 99}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int d : c.draws)
            random->pushInt(d);
        EXPECT_EQ(match::KYNMatchSimulator::RollSkillChance(match::HeroSkillType::BONUS_ON_KILL,
                                                            c.opponents),
                  c.fires);
        // An empty queue shows that the opponent without a counter took no draw.
        EXPECT_EQ(random->pendingInts(), 0u);
    }
    // Draws start at 0 and must be below the chance, so a chance of 0 can never pass.
    heroSkill(match::HeroSkillType::BONUS_ON_KILL, 0);
    EXPECT_FALSE(
        match::KYNMatchSimulator::RollSkillChance(match::HeroSkillType::BONUS_ON_KILL, {none}));
}

TEST_F(LaneFightTest, ABottomOutcomeOfTwoKillsTheSupportThenTheCarry) {
    auto r = round();
    EventRecorder<match::CEOSponsorChallengeScoreEvent> challenges;
    EventRecorder<match::CEOMatchLogGamerDeadEvent> logged;
    // The pushed value is the outcome of the bottom lane fight, here the one with two victims.
    pushInts({2});
    auto dead = deaths(*r, match::LaneFight::BOTTOM_LANE);
    EXPECT_EQ(dead, (std::vector<DB::CEOPosition>{DB::CEOPosition::Bot_Support,
                                                  DB::CEOPosition::Bot_Carry}));
    ASSERT_EQ(logged.events.size(), 2u);
    EXPECT_EQ(logged.events[0].deadHeroes.at(0)->id, 25);
    EXPECT_EQ(logged.events[1].deadHeroes.at(0)->id, 23);
    // The support is already dead by the second entry but is still listed among the defenders of
    // the lane.
    EXPECT_EQ(logged.events[1].defendingHeroes.size(), 2u);
    EXPECT_EQ(r->rivalTeamResult[4].deaths, 1);
    EXPECT_EQ(r->rivalTeamResult[2].deaths, 1);
    // Each kill is credited to the club gamer in the victim's own position, support for support
    // and carry for carry.
    EXPECT_EQ(r->myTeamResult[4].kills, 1);
    EXPECT_EQ(r->myTeamResult[2].kills, 1);
    // A death sets the flags that later attacks read; the lane multiplier spends
    // isFirstAttackSinceDying on the next attack.
    EXPECT_TRUE(r->rivalStats->gamerTotalAtts[4]->diedLastTime);
    EXPECT_TRUE(r->rivalStats->gamerTotalAtts[2]->isFirstAttackSinceDying);
    // Two kill pairs for the round and total, and one per position killed.
    EXPECT_EQ(challenges.events.size(), 6u);

    // The outcome 2 names a second victim in the bottom lane only.
    pushInts({2});
    EXPECT_EQ(deaths(*r, match::LaneFight::TOP_LANE),
              std::vector<DB::CEOPosition>{DB::CEOPosition::Top});
}

// The skill has a chance of 100 and one use. The first lost fight takes the use instead of the
// life, so the second one kills.
TEST_F(LaneFightTest, NoDeathOnceSavesItsHolderOncePerRound) {
    heroSkill(match::HeroSkillType::NO_DEATH_ONCE, 100);
    auto r = round();
    r->rivalStats->gamerTotalAtts[1]->heroSkills.emplace_back(match::HeroSkillType::NO_DEATH_ONCE,
                                                              1);
    EXPECT_TRUE(deaths(*r, match::LaneFight::MID_LANE).empty());
    EXPECT_EQ(r->rivalStats->gamerTotalAtts[1]->heroSkills[0].remainingUses, 0);
    EXPECT_EQ(deaths(*r, match::LaneFight::MID_LANE),
              std::vector<DB::CEOPosition>{DB::CEOPosition::Mid});
    // Two fights were won but only one gave a kill, because the prevented death credits nobody.
    EXPECT_EQ(r->myTeamResult[1].kills, 1);
}

TEST_F(LaneFightTest, AShortLineUpSkipsTheMissingVictimAndTheMissingKiller) {
    // The club has no top gamer and the rival no mid gamer, so one lane lacks a victim and another
    // lacks a killer.
    clubSide = side(1, 50, {2, 3, 4, 5});
    rivalSide = side(2, 50, {1, 3, 4, 5});
    auto r = simulator->setUpRound(clubSide, rivalSide, nullptr);
    // Nobody defends the mid lane: nobody dies there.
    EXPECT_TRUE(deaths(*r, match::LaneFight::MID_LANE).empty());
    // The rival's top gamer dies, but the club has no top gamer to credit.
    EXPECT_EQ(deaths(*r, match::LaneFight::TOP_LANE),
              std::vector<DB::CEOPosition>{DB::CEOPosition::Top});
    // The death is recorded for the rival even though no one gets the kill.
    EXPECT_EQ(r->rivalTeamResult[0].deaths, 1);
    for (const auto& result : r->myTeamResult)
        EXPECT_EQ(result.kills, 0);
    // A fight in a lane without defenders meets no defence.
    pushFloats({89.0f});
    // With no defenders the chance is high enough for a roll of 89 to pass.
    EXPECT_TRUE(fight(*r, match::LaneFight::MID_LANE, 0));
}

// The mimic starts at 10 and 10 and takes the stats of the stronger opponent, 60 and 40, not those
// of the one with 5 and 5. Its own skill stays in the list.
TEST_F(LaneFightTest, AMimicCopiesTheBestOpposingMimicOnly) {
    auto mimic = fighter(DB::CEOPosition::Mid, 10, 10, {match::HeroSkillType::MIMETIC_SKILLS});
    auto stronger = fighter(DB::CEOPosition::Mid, 60, 40);
    match::KYNMatchSimulator::FindAndMimetizeSkills(
        *mimic, {fighter(DB::CEOPosition::Mid, 5, 5), stronger});
    EXPECT_FLOAT_EQ(mimic->HeroAttack, 60);
    EXPECT_FLOAT_EQ(mimic->CoreDefense, 40);
    EXPECT_EQ(mimic->heroSkills.size(), 1u);
}

}  // namespace
