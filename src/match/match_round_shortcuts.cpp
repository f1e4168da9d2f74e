// Ending the round in play at once, and skipping whole rounds without the screen.

#include <algorithm>

#include "base/events/event_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;

namespace {

// Sums attack and defense over the side's gamers; initiative is left out. A side without gamers
// weighs 0.
float gamerWeight(const MatchTeamRoundStats& stats) {
    float weight = 0;
    for (const auto& gamer : stats.gamerTotalAtts)
        weight += gamer->CoreAttack + gamer->HeroAttack + gamer->CoreDefense + gamer->HeroDefense;
    return weight;
}

// A lane missing from the map adds 0, because towerLife does not fail on it.
float towerWeight(const LaneHitPoints& towers) {
    float weight = 0;
    for (LaneFight lane : kTowerLanes)
        weight += static_cast<float>(towerLife(towers, lane));
    return weight;
}

}  // namespace

// Settles a round with one weighted draw and puts the loser's nexus at 0. It does not set
// myTeamWin, so callers must derive the winner from the nexus afterwards.
MatchRoundResult& KYNMatchSimulator::SimulateCurrentRound(MatchRoundResult& round) {
    float club = static_cast<float>(round.myNexusHP) + towerWeight(round.myTowersHP) +
                 gamerWeight(*round.myStats);
    float rival = towerWeight(round.rivalTowersHP) + gamerWeight(*round.rivalStats);
    // The initiative chance scales the club's weight: 50 leaves it as it is, 30 gives a factor of
    // 0.8 and 70 gives 1.2.
    club *= base::port<MatchClubPort>().relativeIniciativeAttackChance() / 100.0f + 0.5f;
    float draw = engine::Random::Range(0.0f, club + rival);
    // With weights of 600 for the club and 400 for the rival, a draw up to 600 out of 1000 goes to
    // the club.
    if (draw <= club) {
        round.rivalTowersHP[LaneFight::TOP_LANE] = 0;
        round.rivalNexusHP = 0;
    } else {
        round.myTowersHP[LaneFight::MID_LANE] = 0;
        round.myNexusHP = 0;
    }
    return round;
}

// Builds a round that nobody prepared on screen. The club plays a random visible tactic, the rival
// the one from the preparation port.
MatchRoundResultPtr KYNMatchSimulator::prepareRoundData(
    const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
    const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers, const std::vector<HeroPick>& myPicks,
    const std::vector<HeroPick>& rivalPicks, const DB::Ckyn_team_dataPtr& myTeam,
    const DB::Ckyn_team_dataPtr& rivalTeam) {
    MatchSide club{myGamers, myPicks, nullptr, myTeam};
    auto visible = DB::DAO::Ceo_Tactics_Qor->fillByvisible(1);
    // Without visible tactics the club's tactic stays null, and the empty list is not indexed.
    if (!visible.empty())
        club.tactic = visible[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(visible.size())))];
    MatchSide rival{rivalGamers, rivalPicks, rivalTactic(), rivalTeam};
    // The pre-match screen's bonus points are empty when a round is not played.
    auto myStats = buildRoundStats(club, nullptr);
    auto rivalStats = buildRoundStats(rival, nullptr);
    return prepareNewRoundResult(myStats->gamers, rivalStats->gamers, myStats, rivalStats);
}

// Plays a round in one loop. Unlike setUpRound it does not call rivalInitRound, and the loop has
// no step for spikes, reflected damage or the dragon's return.
MatchRoundResultPtr KYNMatchSimulator::simulateRound(
    int myWP, int rivalWP, const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
    const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers, const std::vector<HeroPick>& myPicks,
    const std::vector<HeroPick>& rivalPicks, const DB::Ckyn_team_dataPtr& myTeam,
    const DB::Ckyn_team_dataPtr& rivalTeam) {
    (void)myWP;
    (void)rivalWP;
    auto round = prepareRoundData(myGamers, rivalGamers, myPicks, rivalPicks, myTeam, rivalTeam);

    for (int turns = 0; turns < kMaxTurnsPerRound; ++turns) {
        bool iAttack = calculeIniciativeDice(*round);
        // Counted before the lane is chosen, so the first turn passes 1 to calculeLaneFight.
        round->attackCounter += 1;
        // During the mission the club attacks whatever the dice said, once its nexus is at half
        // the balance value or less. With a value of 1000, a nexus of 500 forces the attack and
        // 501 does not.
        if (base::port<MatchClubPort>().isTaskMatchInProgress() &&
            match_tables::value(&Balance::gb_Match_Damage_Nexus_Life) * 0.5f >=
                static_cast<float>(round->myNexusHP))
            iAttack = true;
        // These are references into the round, so what the calls below write for either side lands
        // in the round itself.
        MatchTeamRoundStats& attacker = iAttack ? *round->myStats : *round->rivalStats;
        MatchTeamRoundStats& defender = iAttack ? *round->rivalStats : *round->myStats;
        auto& attackerResults = iAttack ? round->myTeamResult : round->rivalTeamResult;
        auto& defenderResults = iAttack ? round->rivalTeamResult : round->myTeamResult;
        auto& attackerTowers = iAttack ? round->myTowersHP : round->rivalTowersHP;
        auto& defenderTowers = iAttack ? round->rivalTowersHP : round->myTowersHP;

        LaneFight lane = calculeLaneFight(attacker, iAttack, round->attackCounter);
        bool kill =
            calculeLaneKill(attacker, defender, lane, attacker.tacticSkills, defender.tacticSkills,
                            attackerTowers, defenderTowers, round->consecutiveLaneMisses);
        int damage = 0;
        if (kill) {
            auto dead = updateTeamRoundResultAfterTowerStep(attacker, defender, attackerResults,
                                                            defenderResults, iAttack, lane);
            damage = calculeLaneDamage(iAttack, attacker.gamerTotalAtts, defender.gamerTotalAtts,
                                       lane, attacker.tacticSkills, defender.tacticSkills,
                                       attackerTowers, defenderTowers);
            if (attacker.hasTacticSkill(TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL) &&
                std::find(dead.begin(), dead.end(), DB::CEOPosition::Jungler) != dead.end())
                attacker.nextTurnQuickAttack = true;
            // The miss streak goes into the next kill roll, so a kill must end it.
            round->consecutiveLaneMisses = 0;
        } else {
            round->consecutiveLaneMisses += 1;
        }

        // A dragon fight touches no building here and cannot end the round, so the next turn
        // starts at once.
        if (lane == LaneFight::DRAGON_LANE) {
            applyDamageToDragon(*round, damage, iAttack);
            continue;
        }
        bool finished = false;
        applyDamageToBuildings(*round, damage, iAttack, lane, finished);
        if (finished) return round;
    }
    engine::Log::warning("The skipped round did not end; it is settled at once");
    SimulateCurrentRound(*round);
    // One nexus was just put at 0, so a club nexus of at least 1 means that the club won.
    round->myTeamWin = round->myNexusHP >= 1;
    return round;
}

// Plays rounds until one side has the wins it needs. A match already decided gets no new round,
// but the finish event is still raised.
void KYNMatchSimulator::skipRemainingRounds(MatchCEOResult& result, const MatchSide& club,
                                            const MatchSide& rival) {
    while (!checkMatchFinished(result)) {
        base::port<MatchPreparationPort>().checkClearRoundResults(result);
        // The sides' tactics are not passed on; prepareRoundData picks them again for each round.
        result.rounds.push_back(simulateRound(0, 0, club.gamers, rival.gamers, club.picks,
                                              rival.picks, club.team, rival.team));
    }
    GameMode_EventManager::TriggerEvent(CEOMatchFinished());
}

}  // namespace match
