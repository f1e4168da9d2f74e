// The lane fight roll, the skill roll and its counters, and the deaths after a won fight.

#include "match/match_fixture.h"

namespace {

class LaneFightTest : public MatchTest {
  protected:
    bool fight(MatchRoundResult& rr, LaneFight lane, int misses) {
        return simulator->calculeLaneKill(*rr.myStats, *rr.rivalStats, lane, {}, {}, rr.myTowersHP,
                                          rr.rivalTowersHP, misses);
    }
    std::vector<CEOPosition> deaths(MatchRoundResult& rr, LaneFight lane) {
        return simulator->updateTeamRoundResultAfterTowerStep(
            *rr.myStats, *rr.rivalStats, rr.myTeamResult, rr.rivalTeamResult, true, lane);
    }
};

TEST_F(LaneFightTest, TheRollMustNotExceedTheChanceUnlessTwoFightsWereLost) {
    auto r = round();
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
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.misses) + " misses, roll " + std::to_string(c.roll));
        pushFloats({c.roll});
        EXPECT_EQ(fight(*r, LaneFight::TOP_LANE, c.misses), c.success);
    }
    // A lost fight logs no dead hero and the defending heroes of the lane.
    EventRecorder<CEOMatchLogGamerDeadEvent> logged;
    pushFloats({100.0f});
    EXPECT_FALSE(fight(*r, LaneFight::TOP_LANE, 0));
    ASSERT_EQ(logged.events.size(), 1u);
    EXPECT_TRUE(logged.events[0].deadHeroes.empty());
    ASSERT_EQ(logged.events[0].defendingHeroes.size(), 1u);
    EXPECT_EQ(logged.events[0].defendingHeroes[0]->id, 21);
}

TEST_F(LaneFightTest, TowerBonusesApplyOnlyWhileTheirTowerStandsAndNeverAtTheDragon) {
    tacticSkill(TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS, 2);
    auto r = round();
    std::vector<KYNTacticSkill> defending{{TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS, 1}};
    EventRecorder<CEOMatchLogLaneAttackEvent> attacks;
    EventRecorder<CEOMatchTacticSkillUsedEvent> tactics;
    // 60 against 60 doubled to 120: chance 25, so a roll of 30 fails.
    pushFloats({30.0f, 30.0f, 30.0f});
    EXPECT_FALSE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats, LaneFight::TOP_LANE, {},
                                            defending, r->myTowersHP, r->rivalTowersHP, 0));
    EXPECT_EQ(attacks.events.back().totalDefense, 60);  // logged before the bonus
    r->rivalTowersHP[LaneFight::TOP_LANE] = 0;
    EXPECT_TRUE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats, LaneFight::TOP_LANE, {},
                                           defending, r->myTowersHP, r->rivalTowersHP, 0));
    EXPECT_TRUE(simulator->calculeLaneKill(*r->myStats, *r->rivalStats, LaneFight::DRAGON_LANE, {},
                                           defending, r->myTowersHP, r->rivalTowersHP, 0));
    EXPECT_EQ(tactics.events.size(), 1u);
}

TEST_F(LaneFightTest, CounterSkillsCancelARollThatPassed) {
    heroSkill(HeroSkillType::BONUS_ON_KILL, 100);
    heroSkill(HeroSkillType::COUNTER_ENEMY_SKILL, 30);
    auto one = fighter(CEOPosition::Top, 50, 50, {HeroSkillType::COUNTER_ENEMY_SKILL});
    auto two = fighter(CEOPosition::Top, 50, 50,
                       {HeroSkillType::COUNTER_ENEMY_SKILL, HeroSkillType::COUNTER_ENEMY_SKILL});
    auto none = fighter(CEOPosition::Mid);
    struct Case {
        const char* name;
        GamerAttributesList opponents;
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
        EXPECT_EQ(KYNMatchSimulator::RollSkillChance(HeroSkillType::BONUS_ON_KILL, c.opponents),
                  c.fires);
        EXPECT_EQ(random->pendingInts(), 0u);
    }
    heroSkill(HeroSkillType::BONUS_ON_KILL, 0);
    EXPECT_FALSE(KYNMatchSimulator::RollSkillChance(HeroSkillType::BONUS_ON_KILL, {none}));
}

TEST_F(LaneFightTest, ABottomOutcomeOfTwoKillsTheSupportThenTheCarry) {
    auto r = round();
    EventRecorder<CEOSponsorChallengeScoreEvent> challenges;
    EventRecorder<CEOMatchLogGamerDeadEvent> logged;
    pushInts({2});
    auto dead = deaths(*r, LaneFight::BOTTOM_LANE);
    EXPECT_EQ(dead, (std::vector<CEOPosition>{CEOPosition::Bot_Support, CEOPosition::Bot_Carry}));
    ASSERT_EQ(logged.events.size(), 2u);
    EXPECT_EQ(logged.events[0].deadHeroes.at(0)->id, 25);
    EXPECT_EQ(logged.events[1].deadHeroes.at(0)->id, 23);
    EXPECT_EQ(logged.events[1].defendingHeroes.size(), 2u);
    EXPECT_EQ(r->rivalTeamResult[4].deaths, 1);
    EXPECT_EQ(r->rivalTeamResult[2].deaths, 1);
    EXPECT_EQ(r->myTeamResult[4].kills, 1);
    EXPECT_EQ(r->myTeamResult[2].kills, 1);
    EXPECT_TRUE(r->rivalStats->gamerTotalAtts[4]->diedLastTime);
    EXPECT_TRUE(r->rivalStats->gamerTotalAtts[2]->isFirstAttackSinceDying);
    // Two kill pairs for the round and total, and one per position killed.
    EXPECT_EQ(challenges.events.size(), 6u);

    // The outcome 2 names a second victim in the bottom lane only.
    pushInts({2});
    EXPECT_EQ(deaths(*r, LaneFight::TOP_LANE), std::vector<CEOPosition>{CEOPosition::Top});
}

TEST_F(LaneFightTest, NoDeathOnceSavesItsHolderOncePerRound) {
    heroSkill(HeroSkillType::NO_DEATH_ONCE, 100);
    auto r = round();
    r->rivalStats->gamerTotalAtts[1]->heroSkills.emplace_back(HeroSkillType::NO_DEATH_ONCE, 1);
    EXPECT_TRUE(deaths(*r, LaneFight::MID_LANE).empty());
    EXPECT_EQ(r->rivalStats->gamerTotalAtts[1]->heroSkills[0].remainingUses, 0);
    EXPECT_EQ(deaths(*r, LaneFight::MID_LANE), std::vector<CEOPosition>{CEOPosition::Mid});
    EXPECT_EQ(r->myTeamResult[1].kills, 1);
}

TEST_F(LaneFightTest, AShortLineUpSkipsTheMissingVictimAndTheMissingKiller) {
    clubSide = side(1, 50, {2, 3, 4, 5});
    rivalSide = side(2, 50, {1, 3, 4, 5});
    auto r = simulator->setUpRound(clubSide, rivalSide, nullptr);
    // Nobody defends the mid lane: nobody dies there.
    EXPECT_TRUE(deaths(*r, LaneFight::MID_LANE).empty());
    // The rival's top gamer dies, but the club has no top gamer to credit.
    EXPECT_EQ(deaths(*r, LaneFight::TOP_LANE), std::vector<CEOPosition>{CEOPosition::Top});
    EXPECT_EQ(r->rivalTeamResult[0].deaths, 1);
    for (const auto& result : r->myTeamResult)
        EXPECT_EQ(result.kills, 0);
    // A fight in a lane without defenders meets no defence.
    pushFloats({89.0f});
    EXPECT_TRUE(fight(*r, LaneFight::MID_LANE, 0));
}

TEST_F(LaneFightTest, AMimicCopiesTheBestOpposingMimicOnly) {
    auto mimic = fighter(CEOPosition::Mid, 10, 10, {HeroSkillType::MIMETIC_SKILLS});
    auto stronger = fighter(CEOPosition::Mid, 60, 40);
    KYNMatchSimulator::FindAndMimetizeSkills(*mimic, {fighter(CEOPosition::Mid, 5, 5), stronger});
    EXPECT_FLOAT_EQ(mimic->HeroAttack, 60);
    EXPECT_FLOAT_EQ(mimic->CoreDefense, 40);
    EXPECT_EQ(mimic->heroSkills.size(), 1u);
}

}  // namespace
