// The turn pipeline: whole rounds and matches, the dragon countdown and respawn, the story
// override, the jungler quick attack, and the two ways of ending rounds at once.

#include "club/match_club_port.h"
#include "match/match_fixture.h"
#include "match/match_preparation.h"

namespace {

class TurnTest : public MatchTest {
  protected:
    // Plays turns until the round ends; the number of turns played.
    int playOut(const match::MatchRoundResultPtr& rr, int cap = 2000) {
        // Counting starts at 1, so the result includes the turn that ended the round. A round that
        // never ends gives -1 at the cap, which the callers' checks for more than 0 turn into a
        // failure instead of a hang.
        for (int turns = 1; turns <= cap; ++turns)
            if (simulator->playTurn(rr)) return turns;
        return -1;
    }

    // Entry i of each vector belongs to round i. Keeping plain values rather than the round
    // pointers lets the defaulted comparison tell whether two matches went the same way.
    struct Outcome {
        std::vector<bool> wins;
        std::vector<int> turns;
        std::vector<int> kills;
        bool operator==(const Outcome&) const = default;
    };

    // A whole league match on a seeded source.
    Outcome seededMatch(uint32_t seed) {
        // The seed alone does not fix a match: the lane attacks live in the simulator, so they are
        // reset too, and a second call with the same seed starts from the same state.
        engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(seed));
        simulator->laneAttacks.reset();
        auto result = simulator->playMatch(clubSide, rivalSide, nullptr);
        Outcome outcome;
        for (const auto& rr : result.rounds) {
            outcome.wins.push_back(rr->myTeamWin);
            outcome.turns.push_back(rr->attackCounter);
            // Both kill counts share one number: 12 kills against 7 become 12007, which stays
            // unambiguous while the rival has fewer than 1000.
            outcome.kills.push_back(rr->myKills * 1000 + rr->rivalKills);
        }
        return outcome;
    }
};

TEST_F(TurnTest, AScriptedRoundRunsToANexusFall) {
    auto r = round();
    int turns = playOut(r);
    ASSERT_GT(turns, 0);
    EXPECT_EQ(r->attackCounter, turns);
    EXPECT_TRUE(r->myNexusHP == 0 || r->rivalNexusHP == 0);
    // The winner must agree with the nexus that fell: the club wins exactly when the rival's is at
    // 0.
    EXPECT_EQ(r->myTeamWin, r->rivalNexusHP == 0);
    EXPECT_GT(r->myKills + r->rivalKills, 0);

    // The same script replays the same round.
    simulator->clearIniciativeDices();
    // Initiative dice and lane attacks outlast a round in the simulator. Without clearing both,
    // the second round would start from what the first one left and could take another course.
    simulator->laneAttacks.reset();
    auto again = round();
    EXPECT_EQ(playOut(again), turns);
    EXPECT_EQ(again->myKills, r->myKills);
    EXPECT_EQ(again->myNexusHP, r->myNexusHP);
}

TEST_F(TurnTest, ALeagueMatchEndsTwoToAtMostOneAndReplaysFromItsSeed) {
    clubSide = side(1, 55);
    rivalSide = side(2, 50);
    EventRecorder<match::CEOMatchFinished> finished;
    Outcome first = seededMatch(99);
    int won = static_cast<int>(std::count(first.wins.begin(), first.wins.end(), true));
    int lost = static_cast<int>(first.wins.size()) - won;
    // The match stops at the second win, so it lasts two rounds (2-0) or three (2-1).
    EXPECT_EQ(std::max(won, lost), 2);
    EXPECT_LE(std::min(won, lost), 1);
    // This count and the preparation counters below add up over matches, so they are checked
    // before the replay plays a second one.
    EXPECT_EQ(finished.events.size(), 1u);
    EXPECT_EQ(preparation->roundChecks, static_cast<int>(first.wins.size()));
    // No player commands the club of a headless match: its lanes are planned each round and
    // re-planned with the rival's.
    EXPECT_EQ(preparation->clubRoundPlans, static_cast<int>(first.wins.size()));
    EXPECT_EQ(preparation->clubReplans, preparation->replans);
    EXPECT_GT(preparation->replans, 0);
    EXPECT_EQ(seededMatch(99), first);

    // Turns played one by one, as the live match plays them, leave the club's lanes to the player.
    preparation->clubReplans = preparation->replans = 0;
    // The matches above leave their initiative dice in the simulator; they are cleared so that
    // this single round starts without them.
    simulator->clearIniciativeDices();
    ASSERT_GT(playOut(round()), 0);
    EXPECT_GT(preparation->replans, 0);
    EXPECT_EQ(preparation->clubReplans, 0);

    // A story match needs no fixture and ends after one round, whoever wins it. The match data is
    // static, so it has to be in place before playMatch reads the type.
    match::KYNMatchSimulator::matchData =
        std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::HISTORY_MATCH);
    EXPECT_EQ(simulator->playMatch(clubSide, rivalSide, nullptr).rounds.size(), 1u);
}

TEST_F(TurnTest, TheDragonBuffRunsOutAndADeadDragonRespawnsOnItsTurns) {
    setBalance({{"gb_Match_round_dragon_wait", "5"}});
    auto r = round();
    match::MatchTurn turn;
    // turnInitiative raises the counter first, so a start at 4 makes the first call turn 5, the
    // configured wait. The buff goes from 2 to 1 on that call and to 0 on the next.
    r->attackCounter = 4;
    r->remainingBuffDuration = 2;
    simulator->iHaveDragon = true;
    r->dragonHP = 0;
    simulator->turnInitiative(*r, turn);  // turn 5: the dragon respawns
    EXPECT_TRUE(simulator->IHaveDragon());
    EXPECT_EQ(r->dragonHP, 2);
    EXPECT_EQ(turn.lanefight, match::LaneFight::DRAGON_LANE);
    // The dragon is killed again so that turn 6 can show that a dead dragon does not return
    // between its turns.
    r->dragonHP = 0;
    simulator->turnInitiative(*r, turn);  // turn 6: the buff ends, the dragon stays dead
    EXPECT_FALSE(simulator->IHaveDragon());
    EXPECT_EQ(r->remainingBuffDuration, 0);
    EXPECT_EQ(r->dragonHP, 0);
}

TEST_F(TurnTest, DuringTheFirstStoryMatchTheClubAttacksOnceItsNexusIsAtHalfLife) {
    auto r = round();
    // With a chance of 0 the ordinary draw gives the club no attack, as the row with 51 confirms.
    // An attack at 50 can therefore come from the story override alone.
    matchClub->chance = 0;
    matchClub->taskMatch = true;
    struct Case {
        int nexus;
        bool clubAttacks;
    } cases[] = {{50, true}, {51, false}};
    for (const auto& c : cases) {
        r->myNexusHP = c.nexus;
        match::MatchTurn turn;
        simulator->turnInitiative(*r, turn);
        EXPECT_EQ(turn.iAttack, c.clubAttacks) << c.nexus;
    }
}

TEST_F(TurnTest, AJunglerKillEarnsAQuickAttackUnlessCountered) {
    auto r = round();
    r->myStats->tacticSkills = {{match::TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL, 1}};
    r->rivalStats->tacticSkills = {{match::TacticSkillType::COUNTER_QUICK_ATTACK, 1}};
    // The amount works as a percentage against the roll of 99 pushed below: 99 is under 100, so
    // the counter holds, but not under 0, so the quick attack is earned. The 100 case runs first
    // because the other one leaves the flag set on the shared round.
    for (float amount : {100.0f, 0.0f}) {
        tacticSkill(match::TacticSkillType::COUNTER_QUICK_ATTACK, amount);
        match::MatchTurn turn;
        // The three fields together make the case: the club attacks, there is a kill, and the dead
        // gamer is the jungler.
        turn.iAttack = true;
        turn.isKill = true;
        turn.deadPositions = {DB::CEOPosition::Jungler};
        random->pushInt(99);
        simulator->turnJunglerQuickAttack(*r, turn);
        EXPECT_EQ(r->myStats->nextTurnQuickAttack, amount == 0.0f) << amount;
    }
}

TEST_F(TurnTest, FinishingTheRoundAtOnceWeighsBothSides) {
    auto r = round();
    matchClub->chance = 50;  // the club's weight counts once
    // The weight is taken before the call because the nexus life is part of it and the call
    // overwrites that life.
    float clubWeight = static_cast<float>(r->myNexusHP) + 15 + 4 * 5 * 60;
    // Each call uses one draw. A draw equal to the club's weight still falls to the club, and one
    // above it falls to the rival, so the pair pins the boundary.
    pushFloats({clubWeight, clubWeight + 1});
    simulator->SimulateCurrentRound(*r);
    EXPECT_EQ(r->rivalNexusHP, 0);
    EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::TOP_LANE), 0);
    // The winner does not keep its life either: its nexus is set to 15.
    EXPECT_EQ(r->myNexusHP, 15);
    auto other = round();
    simulator->SimulateCurrentRound(*other);
    EXPECT_EQ(other->myNexusHP, 0);
    EXPECT_EQ(match::towerLife(other->myTowersHP, match::LaneFight::MID_LANE), 0);
}

TEST_F(TurnTest, SkippedRoundsCountNoKillsAndEndTheMatch) {
    clubSide = side(1);
    rivalSide = side(2);
    tactic(1, match::TacticSkillType::NONE, match::TacticSkillType::NONE);
    // Skipped rounds are decided by draws; the seed keeps the outcome the same on every run.
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(5));
    EventRecorder<match::CEOMatchFinished> finished;
    match::MatchCEOResult result;
    simulator->skipRemainingRounds(result, clubSide, rivalSide);
    // A side needs two wins, so a skipped match has at least two rounds.
    ASSERT_GE(result.rounds.size(), 2u);
    for (const auto& rr : result.rounds) {
        // No turns are played, hence no kills, yet a nexus still has to be at 0 so that the round
        // has a visible loser.
        EXPECT_EQ(rr->myKills + rr->rivalKills, 0);
        EXPECT_TRUE(rr->myNexusHP == 0 || rr->rivalNexusHP == 0);
    }
    EXPECT_TRUE(match::KYNMatchSimulator::checkMatchFinished(result));
    EXPECT_EQ(finished.events.size(), 1u);
}

TEST_F(TurnTest, WithoutTheClubModeTheRoundStillPlays) {
    // The real club and preparation replace the fixture's doubles before round() is called,
    // because the rival's lane commands checked below are already planned when round() returns.
    standIn<match::MatchClubPort>(std::make_shared<club::MatchClub>());
    standIn<match::MatchPreparationPort>(std::make_shared<match::MatchPreparation>());
    auto r = round();
    // The real preparation: the rival plans its lane commands, without a next-match row.
    EXPECT_TRUE(stats->isRivalAnyLaneSeleted());
    EXPECT_GT(playOut(r, 5000), 0);
}

}  // namespace
