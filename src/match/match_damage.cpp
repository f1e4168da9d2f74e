// The damage of a won fight, and damage to the dragon, the towers and the nexus.

#include "base/events/event_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/balance.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::SponsorChallengeType;
using DB::truncToInt;

namespace {

// Works out how much a won lane fight hurts and applies it to the dragon, a tower or the nexus.
// calculeLaneDamage gives 0, 1 or 2; the apply methods take that number and change the round in
// place, returning the same round. A tower shields the nexus in its lane, so the tower's life
// decides both which hero skills count and where the damage lands. Tactic skills may revive a
// nexus or grant a quick attack, and events report each outcome to the log and the sponsor
// challenges.
void raiseTactic(int teamId, TacticSkillType skill, bool usedUp) {
    GameMode_EventManager::TriggerEvent(CEOMatchTacticSkillUsedEvent(
        teamId, skill, CEOMatchLogPhaseType::BUILDING_DAMAGE, false, usedUp));
}

void raiseChallenge(SponsorChallengeType type) {
    GameMode_EventManager::TriggerEvent(CEOSponsorChallengeScoreEvent(type));
}

}  // namespace

int KYNMatchSimulator::calculeLaneDamage(bool iAttack, const GamerAttributesList& attackGamers,
                                         const GamerAttributesList& defenseGamers, LaneFight lane,
                                         const std::vector<KYNTacticSkill>& attackingSkills,
                                         const std::vector<KYNTacticSkill>& defendingSkills,
                                         const LaneHitPoints& attackingTowers,
                                         const LaneHitPoints& defendingTowers) {
    (void)iAttack;
    (void)attackingSkills;
    (void)defendingSkills;
    (void)attackingTowers;
    auto attackers = FetchRelevantGamers(attackGamers, lane);
    auto defenders = FetchRelevantGamers(defenseGamers, lane);
    int damage = 1;
    // Building skills play no part at the dragon, so a won fight there gives a damage of 1.
    if (lane != LaneFight::DRAGON_LANE) {
        bool towerStands = towerLife(defendingTowers, lane) > 0;
        // The double damage skill is rolled only once the tower is down, because the hit then goes
        // to the nexus.
        if (!towerStands)
            for (const auto& holder :
                 GetGamersWithSkill(attackers, HeroSkillType::DOUBLE_NEXUS_DAMAGE_CHANCE))
                if (RollSkillChance(HeroSkillType::DOUBLE_NEXUS_DAMAGE_CHANCE, defenders)) {
                    damage = 2;
                    GameMode_EventManager::TriggerEvent(CEOMatchHeroSkillUsedEvent(
                        holder->heroId, HeroSkillType::DOUBLE_NEXUS_DAMAGE_CHANCE,
                        CEOMatchLogPhaseType::BUILDING_DAMAGE));
                }
        // While the tower stands, one successful roll by a defender cancels the hit. This and the
        // branch above exclude each other, so neither overwrites the other's damage.
        if (towerStands)
            for (const auto& holder :
                 GetGamersWithSkill(defenders, HeroSkillType::TURRET_NO_DAMAGE_CHANCE))
                if (RollSkillChance(HeroSkillType::TURRET_NO_DAMAGE_CHANCE, attackers)) {
                    damage = 0;
                    GameMode_EventManager::TriggerEvent(CEOMatchHeroSkillUsedEvent(
                        holder->heroId, HeroSkillType::TURRET_NO_DAMAGE_CHANCE,
                        CEOMatchLogPhaseType::BUILDING_DAMAGE));
                }
    }
    // The listener check avoids building an event with its gamer lists when nobody would receive
    // it.
    if (GameMode_EventManager::IsHeard<CEOMatchLogLaneDamageEvent>())
        GameMode_EventManager::TriggerEvent(CEOMatchLogLaneDamageEvent(attackers, defenders, 0, 0));
    if (GameMode_EventManager::IsHeard<CEOMatchLogBuildingDamageEvent>())
        GameMode_EventManager::TriggerEvent(
            CEOMatchLogBuildingDamageEvent(damage, attackers, lane));
    return damage;
}

MatchRoundResult& KYNMatchSimulator::applyDamageToDragon(MatchRoundResult& round, int damage,
                                                         bool iAttack) {
    engine::Log::info("DRAGON HP: " + std::to_string(round.dragonHP));
    round.dragonHP -= damage;
    if (round.dragonHP >= 1) return round;
    // Extra damage is dropped, so 1 life hit by 2 ends at 0 and not at -1.
    round.dragonHP = 0;
    // The buff is marked both on the round and on the simulator's own flag; a change to one has to
    // keep the other in step.
    if (iAttack) {
        round.myTeamHasDragonBuff = true;
        iHaveDragon = true;
    } else {
        round.rivalTeamHasDragonBuff = true;
        rivalHasDragon = true;
    }
    round.remainingBuffDuration =
        truncToInt(match_tables::value(&Balance::gb_Match_dragon_buff_duration));
    return round;
}

MatchRoundResult& KYNMatchSimulator::applyDamageToBuildings(MatchRoundResult& round, int damage,
                                                            bool iAttack, LaneFight lane,
                                                            bool& roundFinished) {
    // Set before the early return, so the caller never reads a stale value after a hit of 0.
    roundFinished = false;
    if (damage < 0) engine::Log::warning("what");
    // A hit of 0 leaves before the flags below are cleared, so lostTurretLastTurn survives a turn
    // without building damage.
    if (damage == 0) return round;

    // Both sides are cleared before a falling tower marks anyone, so the flag tells only of the
    // latest hit that did damage.
    for (const auto* side : {round.myStats.get(), round.rivalStats.get()})
        for (const auto& gamer : side->gamerTotalAtts)
            gamer->lostTurretLastTurn = false;

    // These are references into the round: the rest of the method changes the round itself and
    // needs no second branch per side.
    MatchTeamRoundStats& damaged = iAttack ? *round.rivalStats : *round.myStats;
    MatchTeamRoundStats& damaging = iAttack ? *round.myStats : *round.rivalStats;
    LaneHitPoints& towers = iAttack ? round.rivalTowersHP : round.myTowersHP;
    int& nexus = iAttack ? round.rivalNexusHP : round.myNexusHP;

    if (towerLife(towers, lane) < 1) {
        nexus -= damage;
        if (nexus < 1) {
            // Only a skill with a use left is wanted here, and either pointer may be null.
            KYNTacticSkill* revive = damaged.tacticSkillWithUse(TacticSkillType::NEXUS_REVIVE);
            KYNTacticSkill* secondRevive =
                damaged.tacticSkillWithUse(TacticSkillType::NEXUS_REVIVE_2);
            // A single counter blocks both revives, and a blocked revive keeps its use.
            bool countered = damaging.hasTacticSkill(TacticSkillType::COUNTER_NEXUS_REVIVE);
            if (revive && !countered) {
                revive->remainingUses -= 1;
                // The nexus life is set, not added to, so damage beyond 0 is forgotten. Only one
                // revive is spent per fall, leaving the second for a later one.
                nexus = truncToInt(match_tables::tacticSkillAmount(TacticSkillType::NEXUS_REVIVE));
                raiseTactic(damaged.teamId(), TacticSkillType::NEXUS_REVIVE, true);
            } else if (secondRevive && !countered) {
                secondRevive->remainingUses -= 1;
                nexus =
                    truncToInt(match_tables::tacticSkillAmount(TacticSkillType::NEXUS_REVIVE_2));
                raiseTactic(damaged.teamId(), TacticSkillType::NEXUS_REVIVE_2, true);
            } else {
                if (countered)
                    raiseTactic(damaging.teamId(), TacticSkillType::COUNTER_NEXUS_REVIVE, false);
                nexus = 0;
                roundFinished = true;
                // The attacker has won the round, so the club wins exactly when it was the one
                // attacking.
                round.myTeamWin = iAttack;
            }
        }
        if (matchData) {
            auto& side = iAttack ? matchData->analysis.playerTeam : matchData->analysis.rivalTeam;
            // The whole hit is recorded, including any part beyond the life that was left.
            if (auto* record = side.lane(lane)) record->nexusDamage += damage;
        }
    } else {
        // Damage beyond the tower's life does not pass on to the nexus; the next hit in this lane
        // is the first to reach it.
        towers[lane] -= damage;
        // Runs once per tower, since later hits in the lane take the nexus branch above.
        if (towers[lane] <= 0) {
            if (damaged.hasTacticSkill(TacticSkillType::QUICK_ATTACK_ON_TURRET_DEATH)) {
                // The draw is a whole number from 0 to 99, so an amount of 30 counters on 0 to 29,
                // which is 30 in 100.
                if (damaging.hasTacticSkill(TacticSkillType::COUNTER_QUICK_ATTACK) &&
                    match_tables::tacticSkillAmount(TacticSkillType::COUNTER_QUICK_ATTACK) >
                        static_cast<float>(engine::Random::Range(0, 100))) {
                    damaged.nextTurnQuickAttack = false;
                    damaged.nextTurnQuickAttackForceLane = false;
                    raiseTactic(damaging.teamId(), TacticSkillType::COUNTER_QUICK_ATTACK, false);
                } else {
                    damaged.nextTurnQuickAttack = true;
                    damaged.nextTurnQuickAttackForceLane = true;
                    // The lane of the fallen tower is stored with the force flag, tying the quick
                    // attack to that lane.
                    damaged.nextTurnQuickAttackLane = lane;
                    raiseTactic(damaged.teamId(), TacticSkillType::QUICK_ATTACK_ON_TURRET_DEATH,
                                false);
                }
            }
            auto lanePositions = CEOGameInfo::lanePositions(lane);
            // Only the gamers of the side that lost the tower are marked, and of those only the
            // ones whose position belongs to the lane.
            for (const auto& gamer : damaged.gamerTotalAtts)
                for (DB::CEOPosition position : lanePositions)
                    if (gamer->position == position) gamer->lostTurretLastTurn = true;
            if (iAttack) raiseChallenge(SponsorChallengeType::DESTROY_TOWERS);
        }
    }

    // Relies on myTeamWin staying false until the round is decided; were it set earlier, each
    // damaging hit would report a won round.
    if (round.myTeamWin) {
        raiseChallenge(SponsorChallengeType::WIN_ROUNDS);
        // Equality means that the club's nexus stands at exactly the configured life when the
        // round is won.
        if (static_cast<float>(round.myNexusHP) ==
            match_tables::value(&Balance::gb_Match_Damage_Nexus_Life))
            raiseChallenge(SponsorChallengeType::WIN_ROUND_MAXHP);
    } else if (roundFinished) {
        raiseChallenge(SponsorChallengeType::WIN_ALL_ROUNDS);
    }
    return round;
}

}  // namespace match
