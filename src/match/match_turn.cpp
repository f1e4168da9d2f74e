// Round set-up, the eight steps of a turn, and the end of rounds and matches.

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::truncToInt;

namespace {

// One round seen from the attacker's side. The members are references, so writes reach the round
// and a Sides must not outlive it.
struct Sides {
    MatchTeamRoundStats& attacker;
    MatchTeamRoundStats& defender;
    GamerRoundResults& attackerResults;
    GamerRoundResults& defenderResults;
    LaneHitPoints& attackerTowers;
    LaneHitPoints& defenderTowers;
};

// Dereferences both stats pointers, so the round must already hold myStats and rivalStats.
Sides sidesOf(MatchRoundResult& round, bool iAttack) {
    if (iAttack)
        return {*round.myStats,        *round.rivalStats, round.myTeamResult,
                round.rivalTeamResult, round.myTowersHP,  round.rivalTowersHP};
    return {*round.rivalStats,  *round.myStats,      round.rivalTeamResult,
            round.myTeamResult, round.rivalTowersHP, round.myTowersHP};
}

void raiseTactic(int teamId, TacticSkillType skill, CEOMatchLogPhaseType phase) {
    GameMode_EventManager::TriggerEvent(
        CEOMatchTacticSkillUsedEvent(teamId, skill, phase, false, false));
}

}  // namespace

// --- Round set-up ---

MatchTeamRoundStatsPtr KYNMatchSimulator::buildRoundStats(const MatchSide& side,
                                                          const MatchBonusPoints* points) {
    auto stats = std::make_shared<MatchTeamRoundStats>();
    for (const auto& gamer : side.gamers) {
        // Empty places are dropped, so index i counts only the gamers present, not the places in
        // side.gamers.
        if (!gamer) continue;
        DB::CCeo_List_HeroesPtr hero;
        for (const auto& pick : side.picks)
            if (pick.idGamer == gamer->id.get()) {
                // The first pick for a gamer counts; later duplicates are ignored.
                hero = pick.hero;
                break;
            }
        if (!hero)
            engine::Log::error("No hero picked for gamer " + std::to_string(gamer->id.get()));
        // The gamer keeps his place, so heroes[i] still belongs to gamers[i].
        stats->gamers.push_back(gamer);
        stats->heroes.push_back(hero);
    }
    stats->tactic = side.tactic;
    stats->team = side.team;
    // Must come last, because it works on the gamers, heroes, tactic and team filled in above.
    calculeTeamAttributes(*stats, points);
    return stats;
}

DB::CCeo_Tactics_QorPtr KYNMatchSimulator::rivalTactic() {
    return DB::DAO::Ceo_Tactics_Qor->getByid(base::port<MatchPreparationPort>().rivalTacticId());
}

// Only the club gets the bonus points; the rival's stats are built without any.
MatchRoundResultPtr KYNMatchSimulator::setUpRound(const MatchSide& club, const MatchSide& rival,
                                                  const MatchBonusPoints* points) {
    auto myStats = buildRoundStats(club, points);
    auto rivalStats = buildRoundStats(rival, nullptr);
    auto myGamers = myStats->gamers;
    auto rivalGamers = rivalStats->gamers;
    auto round = prepareNewRoundResult(myGamers, rivalGamers, myStats, rivalStats);
    // The rival plans its first lane commands from the round, so the round has to be complete by
    // now.
    base::port<MatchPreparationPort>().rivalInitRound(round);
    return round;
}

// --- One turn ---

void KYNMatchSimulator::turnStart(const MatchRoundResultPtr& round) {
    KYNMatchStatsManager::Instance()->applyMatchConfigurationsRound();
    GameMode_EventManager::TriggerEvent(CEOMatchTurnPassedEvent(round));
}

void KYNMatchSimulator::turnInitiative(MatchRoundResult& round, MatchTurn& turn) {
    // Clears what the previous turn left, so that no old damage, deaths or flags reach the later
    // steps.
    turn = MatchTurn{};
    turn.iAttack = calculeIniciativeDice(round);
    // The same mission rule as in simulateRound. The dice are rolled first in any case, and only
    // their outcome is replaced.
    if (base::port<MatchClubPort>().isTaskMatchInProgress() &&
        match_tables::value(&Balance::gb_Match_Damage_Nexus_Life) * 0.5f >=
            static_cast<float>(round.myNexusHP))
        turn.iAttack = true;
    // Raised before the dragon timer and the lane choice, since both read the new count.
    round.attackCounter += 1;

    // A duration of 2 drops to 1 on this turn and to 0 on the next, which ends the buffs. The
    // outer test keeps the reset from running again on later turns.
    if (round.remainingBuffDuration > 0) {
        round.remainingBuffDuration -= 1;
        if (round.remainingBuffDuration == 0) ResetDragonBuffs();
    }
    // A dead dragon returns when the turn count is a multiple of the wait: with a wait of 5, one
    // killed on turn 7 is back on turn 10. A wait of 0, as from a missing row, makes fmod give
    // NaN, so the test fails and it stays dead.
    if (round.dragonHP == 0 &&
        std::fmod(static_cast<float>(round.attackCounter),
                  match_tables::value(&Balance::gb_Match_round_dragon_wait)) == 0.0f)
        round.dragonHP = truncToInt(match_tables::value(&Balance::gb_Match_Towers_Life_Max) * 0.5f);

    turn.lanefight = calculeLaneFight(turn.iAttack ? *round.myStats : *round.rivalStats,
                                      turn.iAttack, round.attackCounter);
    GameMode_EventManager::TriggerEvent(CEOMatchLaneAttackEvent(turn.iAttack, turn.lanefight));
}

// Only stores the outcome of the roll. The miss streak passed in here is updated afterwards by
// turnKillResult.
void KYNMatchSimulator::turnKillRoll(MatchRoundResult& round, MatchTurn& turn) {
    Sides s = sidesOf(round, turn.iAttack);
    turn.isKill = calculeLaneKill(s.attacker, s.defender, turn.lanefight, s.attacker.tacticSkills,
                                  s.defender.tacticSkills, s.attackerTowers, s.defenderTowers,
                                  round.consecutiveLaneMisses);
}

void KYNMatchSimulator::turnKillResult(MatchRoundResult& round, MatchTurn& turn) {
    if (!turn.isKill) {
        // On a miss deadPositions stays empty, which makes turnDamagePreparation set the damage to
        // 0.
        round.consecutiveLaneMisses += 1;
        return;
    }
    Sides s = sidesOf(round, turn.iAttack);
    round.consecutiveLaneMisses = 0;
    // Worked out before the deaths are booked in the next call. The value is provisional:
    // turnDamagePreparation drops it if nobody died.
    turn.laneDmg = calculeLaneDamage(
        turn.iAttack, s.attacker.gamerTotalAtts, s.defender.gamerTotalAtts, turn.lanefight,
        s.attacker.tacticSkills, s.defender.tacticSkills, s.attackerTowers, s.defenderTowers);
    turn.deadPositions = updateTeamRoundResultAfterTowerStep(
        s.attacker, s.defender, s.attackerResults, s.defenderResults, turn.iAttack, turn.lanefight);
}

// Gives the attacker a quick attack next turn when the enemy jungler died, unless the defender's
// counter skill stops it.
void KYNMatchSimulator::turnJunglerQuickAttack(MatchRoundResult& round, MatchTurn& turn) {
    if (!turn.isKill) return;
    Sides s = sidesOf(round, turn.iAttack);
    bool junglerDied = std::find(turn.deadPositions.begin(), turn.deadPositions.end(),
                                 DB::CEOPosition::Jungler) != turn.deadPositions.end();
    if (!s.attacker.hasTacticSkill(TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL) || !junglerDied)
        return;
    // An amount of 30 beats the rolls 0 to 29, so the counter works 30 times in 100; an amount of
    // 0 never works. Without the counter skill no number is drawn.
    if (s.defender.hasTacticSkill(TacticSkillType::COUNTER_QUICK_ATTACK) &&
        match_tables::tacticSkillAmount(TacticSkillType::COUNTER_QUICK_ATTACK) >
            static_cast<float>(engine::Random::Range(0, 100))) {
        // Written even if the flag was already set, so a countered attack leaves no quick attack
        // pending.
        s.attacker.nextTurnQuickAttack = false;
        raiseTactic(s.defender.teamId(), TacticSkillType::COUNTER_QUICK_ATTACK,
                    CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    } else {
        s.attacker.nextTurnQuickAttack = true;
        raiseTactic(s.attacker.teamId(), TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL,
                    CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    }
}

// Books the kills and fixes where the damage will go before any building is hit.
// turnBuildingDamage relies on the flags set here.
void KYNMatchSimulator::turnDamagePreparation(MatchRoundResult& round, MatchTurn& turn) {
    Sides s = sidesOf(round, turn.iAttack);
    (turn.iAttack ? round.myKills : round.rivalKills) +=
        static_cast<int>(turn.deadPositions.size());
    if (turn.deadPositions.empty()) turn.laneDmg = 0;
    // The spikes return a share of the lane damage: 200 damage with an amount of 0.25 gives 50. It
    // comes after the reset above, so a turn without deaths has no spike damage either.
    turn.spikesDamage =
        truncToInt(static_cast<float>(turn.laneDmg) *
                   match_tables::tacticSkillAmount(TacticSkillType::SPIKED_TURRETS));
    turn.isOriginSpikedTurretAlive = false;
    turn.isDestinationSpikedTurretAlive = false;
    turn.hasNexusReflectedDamage = false;
    turn.reflectedDamageTurretLane = LaneFight::TOP_LANE;
    // Leaves the flags false, so neither reflection nor spikes can follow, and the attack is not
    // added to attacksWon.
    if (turn.laneDmg == 0 || turn.lanefight == LaneFight::DRAGON_LANE) return;

    bool reflect = false;
    // Reflection needs the fought lane's own tower to be down already and another tower still
    // standing to take the hit.
    if (s.defender.hasTacticSkill(TacticSkillType::NEXUS_REFLECT_TO_TURRETS) &&
        towerLife(s.defenderTowers, turn.lanefight) < 1) {
        std::vector<LaneFight> standing;
        for (LaneFight lane : {LaneFight::BOTTOM_LANE, LaneFight::MID_LANE, LaneFight::TOP_LANE})
            if (towerLife(s.defenderTowers, lane) > 0) standing.push_back(lane);
        if (!standing.empty() &&
            !s.attacker.hasTacticSkill(TacticSkillType::COUNTER_NEXUS_REFLECT_TO_TURRETS)) {
            reflect = true;
            turn.hasNexusReflectedDamage = true;
            // With mid and top standing, the index is 0 or 1 and each can be chosen. The size was
            // checked above, so the range is not empty.
            turn.reflectedDamageTurretLane = standing[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(standing.size())))];
        }
    }
    if (!reflect) {
        // Noted before the damage falls, because the coming hit may bring down a tower whose
        // spikes still count this turn.
        turn.isOriginSpikedTurretAlive = towerLife(s.attackerTowers, turn.lanefight) > 0;
        turn.isDestinationSpikedTurretAlive = towerLife(s.defenderTowers, turn.lanefight) > 0;
        if (s.defender.hasTacticSkill(TacticSkillType::NEXUS_REFLECT_TO_TURRETS) &&
            s.attacker.hasTacticSkill(TacticSkillType::COUNTER_NEXUS_REFLECT_TO_TURRETS))
            raiseTactic(s.attacker.teamId(), TacticSkillType::COUNTER_NEXUS_REFLECT_TO_TURRETS,
                        CEOMatchLogPhaseType::BUILDING_DAMAGE);
    }
    // The analysis is kept only when match data is set, and a lane without a record is passed
    // over.
    if (matchData) {
        auto& side = turn.iAttack ? matchData->analysis.playerTeam : matchData->analysis.rivalTeam;
        if (auto* record = side.lane(turn.lanefight)) record->attacksWon += 1;
    }
}

void KYNMatchSimulator::turnBuildingDamage(MatchRoundResult& round, MatchTurn& turn) {
    turn.roundFinished = false;
    if (turn.lanefight == LaneFight::DRAGON_LANE) {
        applyDamageToDragon(round, turn.laneDmg, turn.iAttack);
        return;
    }
    Sides s = sidesOf(round, turn.iAttack);
    // A reflected hit strikes the chosen tower in place of the fought lane. This call alone
    // decides whether the turn ends the round.
    applyDamageToBuildings(
        round, turn.laneDmg, turn.iAttack,
        turn.hasNexusReflectedDamage ? turn.reflectedDamageTurretLane : turn.lanefight,
        turn.roundFinished);

    // Both towers of the lane must have stood before the hit. After a reflection both flags are
    // false, so spikes and reflection never occur in the same turn.
    bool spikes = s.defender.hasTacticSkill(TacticSkillType::SPIKED_TURRETS) &&
                  turn.isOriginSpikedTurretAlive && turn.isDestinationSpikedTurretAlive;
    if (spikes && !s.attacker.hasTacticSkill(TacticSkillType::COUNTER_SPIKES)) {
        // A separate flag, so the spikes cannot overwrite the round end reported by the main hit.
        bool spikesFinished = false;
        // The negated side sends the damage back at the attacker, in the same lane.
        applyDamageToBuildings(round, turn.spikesDamage, !turn.iAttack, turn.lanefight,
                               spikesFinished);
    } else if (spikes) {
        raiseTactic(s.attacker.teamId(), TacticSkillType::COUNTER_SPIKES,
                    CEOMatchLogPhaseType::BUILDING_DAMAGE);
    }

    // A turn without damage draws no number. The comparison includes the limit: a chance of 30
    // passes on the rolls 0 to 30, which is 31 in 100.
    if (turn.laneDmg != 0 && static_cast<float>(engine::Random::Range(0, 100)) <=
                                 match_tables::value(&Balance::gb_ia_recalcule_chance)) {
        base::port<MatchPreparationPort>().rivalCalculeCommands();
        // One roll serves both sides, so in a headless match they re-plan together. Otherwise the
        // club's commands are left alone.
        if (headlessMatch_) base::port<MatchPreparationPort>().replanClubCommands();
    }
}

bool KYNMatchSimulator::turnEnd(const MatchTurn& turn) {
    GameMode_EventManager::TriggerEvent(CEOMatchUITurnFinishedEvent());
    return turn.roundFinished;
}

// Plays one turn and returns true when it ended the round. The order is fixed, as the steps pass
// their results on through turn: initiative sets the side and lane, the kill steps the deaths and
// damage, and the preparation the flags for the building hit.
bool KYNMatchSimulator::playTurn(const MatchRoundResultPtr& round) {
    MatchTurn turn;
    turnStart(round);
    turnInitiative(*round, turn);
    turnKillRoll(*round, turn);
    turnKillResult(*round, turn);
    turnJunglerQuickAttack(*round, turn);
    turnDamagePreparation(*round, turn);
    turnBuildingDamage(*round, turn);
    return turnEnd(turn);
}

// --- Rounds and the match ---

bool KYNMatchSimulator::checkMatchFinished(const MatchCEOResult& result) {
    // Without match data the league match's number of wins applies.
    int required = getReqRoundsWon(matchData ? matchData->matchType : CEOMatchType::LEAGUE_MATCH);
    int won = 0, lost = 0;
    for (const auto& round : result.rounds)
        (round->myTeamWin ? won : lost) += 1;
    // If 2 wins are required, 1-1 goes on and 2-1 ends the match. An empty list counts as 0-0.
    return won >= required || lost >= required;
}

bool KYNMatchSimulator::finishRound(MatchCEOResult& result, const MatchRoundResultPtr& round) {
    // Added first, because checkMatchFinished counts the wins from this list.
    result.rounds.push_back(round);
    base::port<MatchPreparationPort>().checkClearRoundResults(result);
    if (!checkMatchFinished(result)) return false;
    GameMode_EventManager::TriggerEvent(CEOMatchFinished());
    return true;
}

MatchCEOResult KYNMatchSimulator::playMatch(const MatchSide& club, const MatchSide& rival,
                                            const MatchBonusPoints* points) {
    MatchCEOResult result;
    if (matchData) result.match = matchData->leagueMatch;
    // No player commands the club here: its lanes are planned as the rival's are.
    headlessMatch_ = true;
    while (!checkMatchFinished(result)) {
        // Each round starts without the dice of the last one.
        clearIniciativeDices();
        // The stats are built anew from the sides, so what a round changed in them does not carry
        // over.
        auto round = setUpRound(club, rival, points);
        // Needs the round just set up, and must run before the first turn so that the club has
        // lane commands.
        base::port<MatchPreparationPort>().planClubRound(round);
        int turns = 0;
        while (!playTurn(round)) {
            // Counts unfinished turns only. At the limit the round is settled by one draw, which
            // keeps the match from running forever.
            if (++turns < kMaxTurnsPerRound) continue;
            engine::Log::warning("The round did not end after " + std::to_string(turns) +
                                 " turns; it is settled at once");
            SimulateCurrentRound(*round);
            round->myTeamWin = round->myNexusHP >= 1;
            break;
        }
        // The return value is not needed, since the loop condition makes the same test again.
        finishRound(result, round);
    }
    // Cleared so that turns played later outside this method do not re-plan the club's lanes.
    headlessMatch_ = false;
    return result;
}

}  // namespace match
