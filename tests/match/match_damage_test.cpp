// Damage after a won fight: revives, reflection, spiked turrets, the dragon and fallen towers.

#include "match/match_fixture.h"

namespace {

using T = match::TacticSkillType;

// Lets the club strike a lane and checks what the blow does to towers, nexuses, the dragon and
// both sides' skills. give replaces a side's tactic skills, and hit runs a prepared turn through
// turnDamagePreparation and then turnBuildingDamage, both working on the shared round r. Other
// tests call the single damage steps directly to leave the turn out. Damage changes r for good, so
// later calls within a test build on the earlier ones.
class DamageTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        tacticSkill(T::NEXUS_REVIVE, 5);
        tacticSkill(T::NEXUS_REVIVE_2, 3);
        // Built last, after the base set-up and the revive amounts.
        r = round();  // every tower 5, every nexus 15
    }

    static void give(match::MatchTeamRoundStats& side, const std::vector<T>& skills) {
        side.tacticSkills.clear();
        for (auto skill : skills)
            side.tacticSkills.emplace_back(skill, 1);
    }

    // The club attacks: the damage preparation and the building damage of one turn.
    match::MatchTurn hit(match::LaneFight lane, int damage, bool someoneDied = true) {
        match::MatchTurn turn;
        turn.iAttack = true;
        turn.lanefight = lane;
        turn.isKill = true;
        // The damage is set by hand here; calculeLaneDamage has its own test at the end.
        turn.laneDmg = damage;
        // Without a dead position the turn's damage is set to 0, even though isKill is true.
        if (someoneDied) turn.deadPositions = {DB::CEOPosition::Top};
        // Both steps get the same turn object, so the second works with the damage that the first
        // has left in it.
        simulator->turnDamagePreparation(*r, turn);
        simulator->turnBuildingDamage(*r, turn);
        return turn;
    }

    match::MatchRoundResultPtr r;
};

TEST_F(DamageTest, RevivesReflectionAndSpikesAtTheBuildingStep) {
    struct Case {
        const char* name;
        std::vector<T> attacker, defender;
        int laneDmg;
        // With 0 the tower is down and the blow goes through to the nexus; with 5 it stands and
        // takes the blow itself.
        int rivalTop;  // the rival's top tower before the hit
        int rivalNexus;
        // Draws used up by the case itself. Reflection needs one: the index 1 picks the second
        // standing tower, here the mid one, which drops from 5 to 4 while the nexus keeps its 15.
        std::vector<int> draws;
        // The share of the damage that returns to the attacker's tower in the same lane,
        // truncated: 2 x 0.5 takes 1 point, 2 x 0.4 = 0.8 takes none.
        float spikes;
        // With the first revive used up the second one steps in, and the nexus comes back with 3
        // instead of 5.
        bool firstReviveSpent;
        // expected
        int nexusAfter, rivalTopAfter, rivalMidAfter, myTopAfter;
        // Also the expected myTeamWin, because the club is the attacker in every case.
        bool finished;
    } cases[] = {
        {"revive", {}, {T::NEXUS_REVIVE}, 1, 0, 1, {}, 0, false, 5, 0, 5, 5, false},
        {"second revive",
         {},
         {T::NEXUS_REVIVE, T::NEXUS_REVIVE_2},
         1,
         0,
         1,
         {},
         0,
         true,
         3,
         0,
         5,
         5,
         false},
        {"countered revive",
         {T::COUNTER_NEXUS_REVIVE},
         {T::NEXUS_REVIVE},
         1,
         0,
         1,
         {},
         0,
         false,
         0,
         0,
         5,
         5,
         true},
        {"no revive", {}, {}, 2, 0, 2, {}, 0, false, 0, 0, 5, 5, true},
        {"reflect to the second standing tower",
         {},
         {T::NEXUS_REFLECT_TO_TURRETS},
         1,
         0,
         15,
         {1},
         0,
         false,
         15,
         0,
         4,
         5,
         false},
        {"countered reflect",
         {T::COUNTER_NEXUS_REFLECT_TO_TURRETS},
         {T::NEXUS_REFLECT_TO_TURRETS},
         1,
         0,
         15,
         {},
         0,
         false,
         14,
         0,
         5,
         5,
         false},
        {"spikes of half the damage",
         {},
         {T::SPIKED_TURRETS},
         2,
         5,
         15,
         {},
         0.5f,
         false,
         15,
         3,
         5,
         4,
         false},
        {"spikes that truncate to nothing",
         {},
         {T::SPIKED_TURRETS},
         2,
         5,
         15,
         {},
         0.4f,
         false,
         15,
         3,
         5,
         5,
         false},
        {"countered spikes",
         {T::COUNTER_SPIKES},
         {T::SPIKED_TURRETS},
         2,
         5,
         15,
         {},
         0.5f,
         false,
         15,
         3,
         5,
         5,
         false},
        {"spikes need the defender's tower",
         {},
         {T::SPIKED_TURRETS},
         2,
         0,
         15,
         {},
         0.5f,
         false,
         13,
         0,
         5,
         5,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh round for each case, since the one before has changed towers, nexus and skills.
        r = round();
        give(*r->myStats, c.attacker);
        give(*r->rivalStats, c.defender);
        // Has to come after give, which puts the first revive at index 0.
        if (c.firstReviveSpent) r->rivalStats->tacticSkills[0].remainingUses = 0;
        tacticSkill(T::SPIKED_TURRETS, c.spikes);
        r->rivalTowersHP[match::LaneFight::TOP_LANE] = c.rivalTop;
        r->rivalNexusHP = c.rivalNexus;
        // Queued ahead of the 99, because the damage step draws before the re-planning does.
        for (int d : c.draws)
            random->pushInt(d);
        random->pushInt(99);  // no re-planning

        auto turn = hit(match::LaneFight::TOP_LANE, c.laneDmg);
        EXPECT_EQ(r->rivalNexusHP, c.nexusAfter);
        EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::TOP_LANE), c.rivalTopAfter);
        EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::MID_LANE), c.rivalMidAfter);
        EXPECT_EQ(match::towerLife(r->myTowersHP, match::LaneFight::TOP_LANE), c.myTopAfter);
        EXPECT_EQ(turn.roundFinished, c.finished);
        EXPECT_EQ(r->myTeamWin, c.finished);
        // Nothing may be left over. This shows that a countered reflection draws no tower, and
        // that the re-planning draw is made even when the round has ended.
        EXPECT_EQ(random->pendingInts(), 0u);
    }
}

TEST_F(DamageTest, AHitWithoutADeathDealsNothingAndDoesNotReplan) {
    auto turn = hit(match::LaneFight::TOP_LANE, 1, false);
    EXPECT_EQ(turn.laneDmg, 0);
    EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::TOP_LANE), 5);
    EXPECT_EQ(r->myKills, 0);
    // No kill was made, so the chance to re-plan is not taken up; the second hit, with a death,
    // brings both.
    EXPECT_EQ(preparation->replans, 0);
    hit(match::LaneFight::TOP_LANE, 1);
    EXPECT_EQ(r->myKills, 1);
    EXPECT_EQ(preparation->replans, 1);  // the draw 0 is within the chance of 20
}

TEST_F(DamageTest, AFallingTowerTakesNoMoreThanItsLifeAndEarnsAQuickAttack) {
    tacticSkill(T::COUNTER_QUICK_ATTACK, 100);
    give(*r->rivalStats, {T::QUICK_ATTACK_ON_TURRET_DEATH});
    r->rivalTowersHP[match::LaneFight::MID_LANE] = 1;
    bool finished = false;
    // Two points on a tower with one left take it to -1, and the surplus does not pass on to the
    // nexus, which keeps its 15.
    simulator->applyDamageToBuildings(*r, 2, true, match::LaneFight::MID_LANE, finished);
    EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::MID_LANE), -1);
    EXPECT_EQ(r->rivalNexusHP, 15);
    EXPECT_TRUE(r->rivalStats->nextTurnQuickAttackForceLane);
    EXPECT_EQ(r->rivalStats->nextTurnQuickAttackLane, match::LaneFight::MID_LANE);
    // Index 1 is the mid gamer, whose tower has just fallen.
    EXPECT_TRUE(r->rivalStats->gamerTotalAtts[1]->lostTurretLastTurn);
    // The lane is open now, so this point reaches the nexus. No tower falls this time, and the
    // gamer's mark is taken back.
    simulator->applyDamageToBuildings(*r, 1, true, match::LaneFight::MID_LANE, finished);
    EXPECT_EQ(r->rivalNexusHP, 14);
    EXPECT_FALSE(r->rivalStats->gamerTotalAtts[1]->lostTurretLastTurn);

    // The attacker's counter of amount 100 always cancels the quick attack.
    give(*r->myStats, {T::COUNTER_QUICK_ATTACK});
    // Damage of 5 is the bottom tower's whole life, so another tower falls and the counter has a
    // quick attack to cancel.
    simulator->applyDamageToBuildings(*r, 5, true, match::LaneFight::BOTTOM_LANE, finished);
    EXPECT_FALSE(r->rivalStats->nextTurnQuickAttack);
    EXPECT_FALSE(r->rivalStats->nextTurnQuickAttackForceLane);
}

TEST_F(DamageTest, TheSideThatDealsTheDragonsLastPointTakesTheBuff) {
    ASSERT_EQ(r->dragonHP, 2);
    // The flag tells whether the club attacks. The rival takes the first of the two points and
    // gets nothing for it; the buff goes by the last blow alone.
    simulator->applyDamageToDragon(*r, 1, false);
    EXPECT_FALSE(simulator->RivalHasDragon());
    simulator->applyDamageToDragon(*r, 1, true);
    EXPECT_TRUE(simulator->IHaveDragon());
    EXPECT_TRUE(r->myTeamHasDragonBuff);
    EXPECT_FALSE(r->rivalTeamHasDragonBuff);
    EXPECT_EQ(r->remainingBuffDuration, 2);
    // Lowered so that the return to 2 below shows a renewed duration and not the old one.
    r->remainingBuffDuration = 1;
    simulator->applyDamageToDragon(*r, 1, false);  // a dead dragon dies again
    EXPECT_EQ(r->dragonHP, 0);
    // The club's flag is not taken away when the rival earns the buff, so both sides can hold the
    // dragon at once.
    EXPECT_TRUE(simulator->IHaveDragon());
    EXPECT_TRUE(simulator->RivalHasDragon());
    EXPECT_EQ(r->remainingBuffDuration, 2);
}

TEST_F(DamageTest, ExtraNexusDamageOnlyWhereTheTowerIsDownAndNoDamageOnlyWhereItStands) {
    // An amount of 100 makes both chances certain, so the outcome rests on the state of the tower
    // and not on a draw.
    heroSkill(match::HeroSkillType::DOUBLE_NEXUS_DAMAGE_CHANCE, 100);
    heroSkill(match::HeroSkillType::TURRET_NO_DAMAGE_CHANCE, 100);
    r->myStats->gamerTotalAtts[0]->heroSkills.emplace_back(
        match::HeroSkillType::DOUBLE_NEXUS_DAMAGE_CHANCE, 1);
    r->rivalStats->gamerTotalAtts[0]->heroSkills.emplace_back(
        match::HeroSkillType::TURRET_NO_DAMAGE_CHANCE, 1);
    // Reads the towers afresh at each call, so the same call can be compared before and after the
    // tower falls.
    auto damage = [&] {
        return simulator->calculeLaneDamage(
            true, r->myStats->gamerTotalAtts, r->rivalStats->gamerTotalAtts,
            match::LaneFight::TOP_LANE, {}, {}, r->myTowersHP, r->rivalTowersHP);
    };
    // The tower stands, so the defender's skill wipes out the damage and the attacker's nexus
    // skill has nothing to double.
    EXPECT_EQ(damage(), 0);
    // With the tower down the roles turn: the protection no longer counts and the nexus damage is
    // doubled to 2.
    r->rivalTowersHP[match::LaneFight::TOP_LANE] = 0;
    EXPECT_EQ(damage(), 2);
}

}  // namespace
