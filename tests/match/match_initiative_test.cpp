// The initiative bag and its overrides, the lane choice and the lane multiplier.

#include "match/match_fixture.h"

namespace {

// Each test starts with one new round in r and an emptied initiative bag, so the first draw fills
// the bag from the chance the test has set by then.
class InitiativeTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        r = round();
        simulator->clearIniciativeDices();
    }

    // Counts the turns on which the die gives the attack to the club. Ten calls use up one freshly
    // filled bag, so the count does not depend on the order in which the dice come out.
    int clubAttacksIn(int turns) {
        int attacks = 0;
        for (int i = 0; i < turns; ++i)
            attacks += simulator->calculeIniciativeDice(*r) ? 1 : 0;
        return attacks;
    }

    match::MatchRoundResultPtr r;
};

// The club gets one die for each of 0, 10, 20 and so on that lies strictly below its chance. A
// chance of 30 covers 0, 10 and 20, which makes three; 30.5 also covers 30, which makes four; 0
// covers none.
TEST_F(InitiativeTest, AFreshBagHoldsOneClubAttackPerTenPercentBelowTheChance) {
    struct Case {
        float chance;
        int attacks;
    } cases[] = {{30, 3}, {30.5f, 4}, {70, 7}, {50, 5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        matchClub->chance = c.chance;
        simulator->clearIniciativeDices();
        EXPECT_EQ(clubAttacksIn(10), c.attacks);
    }
}

TEST_F(InitiativeTest, OverridesComeBeforeTheBagInTheirOrder) {
    tacticSkill(match::TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS, 2);
    tacticSkill(match::TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS, 2);
    auto& my = *r->myStats;
    auto& their = *r->rivalStats;
    // Replaces a side's whole list, so no rule or spent use is left over from the step before.
    auto skills = [](match::MatchTeamRoundStats& s,
                     std::initializer_list<match::TacticSkillType> types) {
        s.tacticSkills.clear();
        for (auto t : types)
            s.tacticSkills.emplace_back(t, 1);
    };
    EventRecorder<match::CEOMatchTacticSkillUsedEvent> tactics;

    // The rival breaks the club's run of two; the bag is not drawn.
    skills(their, {match::TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS});
    my.currentConsecutiveAttacks = 2;
    EXPECT_FALSE(simulator->calculeIniciativeDice(*r));
    // The bag is filled only when a die is needed, so it is still empty after an override has
    // decided.
    EXPECT_TRUE(simulator->iniciativeDices->empty());
    ASSERT_EQ(tactics.events.size(), 1u);
    EXPECT_EQ(tactics.events[0].idTeam, 2);
    // Giving the attack to the rival ends the club's run, from 2 to 0, and starts the rival's at
    // 1.
    EXPECT_EQ(my.currentConsecutiveAttacks, 0);
    EXPECT_EQ(their.currentConsecutiveAttacks, 1);

    // Both hold the rule and both runs qualify: the rival's rule decides first.
    skills(my, {match::TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS});
    // The counters are set again because the step above changed them. If the club's own rule were
    // asked first, the club would attack and the call would return true.
    my.currentConsecutiveAttacks = 2;
    their.currentConsecutiveAttacks = 2;
    EXPECT_FALSE(simulator->calculeIniciativeDice(*r));

    // The all-towers form does not apply once a club tower has fallen: the bag decides.
    skills(my, {});
    skills(their, {match::TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS});
    my.currentConsecutiveAttacks = 3;
    r->myTowersHP[match::LaneFight::MID_LANE] = 0;
    // At 100 all ten dice belong to the club, so the result is the same whichever die is drawn.
    matchClub->chance = 100;
    EXPECT_TRUE(simulator->calculeIniciativeDice(*r));
    // Ten dice filled and one drawn leave nine, which shows that the bag decided this turn.
    EXPECT_EQ(simulator->iniciativeDices->size(), 9u);

    // Both quick attacks: the rival attacks and both flags are spent.
    skills(their, {});
    my.nextTurnQuickAttack = their.nextTurnQuickAttack = true;
    // The dice left in the bag are all club attacks, so false can come only from the two flags.
    EXPECT_FALSE(simulator->calculeIniciativeDice(*r));
    EXPECT_FALSE(my.nextTurnQuickAttack);
    EXPECT_FALSE(their.nextTurnQuickAttack);
    my.nextTurnQuickAttack = true;
    matchClub->chance = 0;
    EXPECT_TRUE(simulator->calculeIniciativeDice(*r));
}

// Every fourth turn goes to the dragon. On turn 4 the forced lane is neither used nor cleared,
// turn 5 uses and clears it, and turn 8 is the dragon's again.
TEST_F(InitiativeTest, DragonTurnsComeFirstAndAForcedLaneWaitsForTheNextAttack) {
    auto& my = *r->myStats;
    my.nextTurnQuickAttackForceLane = true;
    my.nextTurnQuickAttackLane = match::LaneFight::MID_LANE;
    EXPECT_EQ(simulator->calculeLaneFight(my, true, 4), match::LaneFight::DRAGON_LANE);
    EXPECT_TRUE(my.nextTurnQuickAttackForceLane);
    EXPECT_EQ(simulator->calculeLaneFight(my, true, 5), match::LaneFight::MID_LANE);
    EXPECT_FALSE(my.nextTurnQuickAttackForceLane);
    EXPECT_EQ(simulator->calculeLaneFight(my, true, 8), match::LaneFight::DRAGON_LANE);
}

TEST_F(InitiativeTest, AFocusedLaneIsAttackedWhenTheRollIsWithinTheTargetChance) {
    match::KYNMatchSimulator::matchData =
        std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
    stats->setLaneFocus(match::LaneFight::TOP_LANE, true);
    setBalance({{"gb_Match_attack_target_line", "0"}});
    // With the target chance at 0, the roll of 0.0 is still within it and takes the focused lane,
    // while 0.5 is above it and sends the second attack to the bag.
    pushFloats({0.0f, 0.5f});
    EXPECT_EQ(simulator->calculeLaneFight(*r->myStats, true, 1), match::LaneFight::TOP_LANE);
    // Makes the next draw fill a new bag of nine lanes, so that eight are left after it.
    simulator->laneAttacks.reset();
    match::LaneFight fromBag = simulator->calculeLaneFight(*r->myStats, true, 2);
    EXPECT_EQ(simulator->laneAttacks->size(), 8u);
    // The rival has no focus: its attacks come from the bag, and each lane is counted.
    EXPECT_EQ(
        match::KYNMatchSimulator::matchData->analysis.playerTeam.topAnalysis.attacksAmount +
            match::KYNMatchSimulator::matchData->analysis.playerTeam.midAnalysis.attacksAmount +
            match::KYNMatchSimulator::matchData->analysis.playerTeam.botAnalysis.attacksAmount,
        2);
    (void)fromBag;
}

TEST_F(InitiativeTest, NineBagDrawsGiveEachLaneThreeTimes) {
    simulator->laneAttacks.reset();
    std::map<match::LaneFight, int> seen;
    // Leaving out turns 4 and 8 gives nine draws, exactly one full bag. A tenth draw would start
    // another bag and upset the even split.
    for (int turn = 1; turn <= 11; ++turn)
        if (turn % 4 != 0) seen[simulator->calculeLaneFight(*r->rivalStats, false, turn)] += 1;
    EXPECT_EQ(seen[match::LaneFight::TOP_LANE], 3);
    EXPECT_EQ(seen[match::LaneFight::MID_LANE], 3);
    EXPECT_EQ(seen[match::LaneFight::BOTTOM_LANE], 3);
}

TEST_F(InitiativeTest, LaneMultipliersOfTheDeathBuffAndTheAlliesBuff) {
    heroSkill(match::HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME, 100, 1.5f);
    heroSkill(match::HeroSkillType::ALLIES_ATTACK_BUFF, 100, 1.2f);
    auto carry = fighter(DB::CEOPosition::Bot_Carry, 50, 50,
                         {match::HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME});
    carry->isFirstAttackSinceDying = true;
    auto support = fighter(DB::CEOPosition::Bot_Support);
    // The lane multiplier is the average over its attackers: 1.5 for the carry and 1 for the
    // support give 1.25. The call also spends the carry's flag, so repeating it gives 1.
    EXPECT_FLOAT_EQ(
        match::KYNMatchSimulator::CalculeLaneMultipliers({carry, support}, {}, false, false),
        1.25f);
    EXPECT_FALSE(carry->isFirstAttackSinceDying);
    EXPECT_FLOAT_EQ(
        match::KYNMatchSimulator::CalculeLaneMultipliers({carry, support}, {}, false, false), 1.0f);

    auto a =
        fighter(DB::CEOPosition::Bot_Carry, 50, 50, {match::HeroSkillType::ALLIES_ATTACK_BUFF});
    auto b =
        fighter(DB::CEOPosition::Bot_Support, 50, 50, {match::HeroSkillType::ALLIES_ATTACK_BUFF});
    // Two holders in one lane reinforce each other beyond the 1.44 that 1.2 times 1.2 would give.
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculeLaneMultipliers({a, b}, {}, true, false),
                    1.96f);
    // Holders in the second list add nothing to an empty first list, and the result stays at the
    // neutral 1.
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculeLaneMultipliers({}, {a, b}, true, false),
                    1.0f);
}

}  // namespace
