// The lane fight, the skill roll with its counter, mimicry, and the deaths after a won fight.

#include <algorithm>

#include "base/events/event_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/tactics.h"
#include "engine/core/random.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using DB::SponsorChallengeType;
using DB::truncToInt;

namespace {

void raiseHeroSkill(int heroId, HeroSkillType skill, CEOMatchLogPhaseType phase) {
    GameMode_EventManager::TriggerEvent(CEOMatchHeroSkillUsedEvent(heroId, skill, phase));
}

void raiseChallenge(SponsorChallengeType type) {
    GameMode_EventManager::TriggerEvent(CEOSponsorChallengeScoreEvent(type));
}

// The side's heroes that play the lane.
HeroList laneHeroes(const MatchTeamRoundStats& side, LaneFight lane) {
    // Goes by the lane of the hero row, not by the position of the gamer who plays it, so this
    // list serves the log and not the fight values.
    HeroList heroes;
    for (const auto& hero : side.heroes)
        if (hero && CEOGameInfo::getHeroLane(*hero) == lane) heroes.push_back(hero);
    return heroes;
}

// The index of the first round result whose gamer now plays the position; -1 when none does.
int indexOfPosition(const GamerRoundResults& results, DB::CEOPosition position) {
    // The position comes from the gamer's current data, not from the round result. Callers use the
    // returned index in the side's gamerTotalAtts as well, so both lists must keep the same gamer
    // order; sorting just one of them would kill or reward the wrong gamer.
    for (size_t i = 0; i < results.size(); ++i) {
        const auto* gamer = DB::DAO::Gamer_Data_Ceo->peekByid(results[i].idgamer);
        if (gamer && gamer->current_position == static_cast<int>(position))
            return static_cast<int>(i);
    }
    return -1;
}

float attributeAverage(const MatchGamerTotalAttributes& gamer) {
    // The plain mean of the four attributes, used only to rank gamers for mimicry: 40, 60, 80 and
    // 20 give 50.
    return (gamer.HeroDefense + gamer.HeroAttack + gamer.CoreAttack + gamer.CoreDefense) * 0.25f;
}

bool holdsSkill(const MatchGamerTotalAttributes& gamer, HeroSkillType type) {
    return KYNMatchSimulator::GetSkillTotalCount(gamer, type) > 0;
}

}  // namespace

// The result follows the order of the lane's positions, not the team's. A position that nobody
// plays is skipped, so the list can be shorter than the lane or empty. It holds the team's own
// gamer entries, so a change made through it stays in the team's totals.
GamerAttributesList KYNMatchSimulator::FetchRelevantGamers(const GamerAttributesList& allTeamGamers,
                                                           LaneFight lane) {
    GamerAttributesList lanes;
    auto positions = CEOGameInfo::lanePositions(lane);
    lanes.reserve(positions.size());
    for (DB::CEOPosition position : positions) {
        auto it =
            std::find_if(allTeamGamers.begin(), allTeamGamers.end(),
                         [position](const auto& gamer) { return gamer->position == position; });
        if (it != allTeamGamers.end()) lanes.push_back(*it);
    }
    return lanes;
}

// Tells whether a skill takes effect: first its own chance must come up, then the holders of
// COUNTER_ENEMY_SKILL in the given list may cancel it. False can mean either a failed roll or a
// countered skill, and callers treat both alike.
bool KYNMatchSimulator::RollSkillChance(HeroSkillType skillType,
                                        const GamerAttributesList& opponentAttributes) {
    float chance = match_tables::heroSkillChance(skillType);
    int draw = engine::Random::Range(0, 100);
    int counters = GetSkillTotalCount(opponentAttributes, HeroSkillType::COUNTER_ENEMY_SKILL);
    // The draw runs from 0 to 99, so a chance of 30 succeeds on 0 to 29. A chance of 0 never
    // succeeds and 100 always does.
    if (chance <= static_cast<float>(draw)) return false;
    if (counters < 1) return true;

    bool outcome = true;
    float counterChance = match_tables::heroSkillChance(HeroSkillType::COUNTER_ENEMY_SKILL);
    for (const auto& opponent : opponentAttributes) {
        int held = GetSkillTotalCount(*opponent, HeroSkillType::COUNTER_ENEMY_SKILL);
        if (held == 0) continue;
        int counterDraw = engine::Random::Range(0, 100);
        // Each extra holding widens the window. A counter chance of 20 held twice counters on
        // draws 0 to 39.
        if (counterChance * static_cast<float>(held) > static_cast<float>(counterDraw)) {
            raiseHeroSkill(opponent->heroId, HeroSkillType::COUNTER_ENEMY_SKILL,
                           CEOMatchLogPhaseType::LANE_ATTACK_RESULT);
            outcome = false;
        } else {
            outcome = true;
        }
    }
    return outcome;
}

// Overwrites the gamer's four attributes with those of the opponent that has the highest average,
// and leaves its skills as they are. An opponent must be strictly better, so a tie changes
// nothing. From an average of 50 against 60, 55 and 70, it takes the first and then the third.
void KYNMatchSimulator::FindAndMimetizeSkills(MatchGamerTotalAttributes& mimetic,
                                              const GamerAttributesList& opponentGamers) {
    float best = attributeAverage(mimetic);
    for (const auto& opponent : opponentGamers) {
        float average = attributeAverage(*opponent);
        if (average > best) {
            mimetic.CoreAttack = opponent->CoreAttack;
            mimetic.CoreDefense = opponent->CoreDefense;
            mimetic.HeroAttack = opponent->HeroAttack;
            mimetic.HeroDefense = opponent->HeroDefense;
            best = average;
        }
    }
}

// Decides whether the attack on the lane succeeds; it kills nobody. The steps build on each other:
// mimicry, lane values, multipliers, tower bonuses, and then one roll against the kill chance. On
// success the deaths are left to updateTeamRoundResultAfterTowerStep.
bool KYNMatchSimulator::calculeLaneKill(MatchTeamRoundStats& attackingStats,
                                        MatchTeamRoundStats& defenderStats, LaneFight lane,
                                        const std::vector<KYNTacticSkill>& attackingSkills,
                                        const std::vector<KYNTacticSkill>& defendingSkills,
                                        const LaneHitPoints& attackingTowersHP,
                                        const LaneHitPoints& defendingTowersHP, int missCounter) {
    auto attackers = FetchRelevantGamers(attackingStats.gamerTotalAtts, lane);
    auto defenders = FetchRelevantGamers(defenderStats.gamerTotalAtts, lane);
    auto attackingMimics = GetGamersWithSkill(attackers, HeroSkillType::MIMETIC_SKILLS);
    auto defendingMimics = GetGamersWithSkill(defenders, HeroSkillType::MIMETIC_SKILLS);
    // Mimicry changes attributes in place, so it runs before the lane values are asked for. The
    // defenders go first, which means that an attacking mimic may compare itself with a defender
    // that has just grown stronger.
    for (const auto& mimic : defendingMimics)
        if (RollSkillChance(HeroSkillType::MIMETIC_SKILLS, attackers)) {
            FindAndMimetizeSkills(*mimic, attackingMimics);
            raiseHeroSkill(mimic->heroId, HeroSkillType::MIMETIC_SKILLS,
                           CEOMatchLogPhaseType::LANE_HEROES_FIGHT);
        }
    for (const auto& mimic : attackingMimics)
        if (RollSkillChance(HeroSkillType::MIMETIC_SKILLS, defenders)) {
            FindAndMimetizeSkills(*mimic, defendingMimics);
            raiseHeroSkill(mimic->heroId, HeroSkillType::MIMETIC_SKILLS,
                           CEOMatchLogPhaseType::LANE_HEROES_FIGHT);
        }

    bool mine = attackingStats.teamId() == base::port<MatchClubPort>().teamId();
    auto* stats = KYNMatchStatsManager::Instance();
    // The two calls differ only in the last argument, which selects the attacking or the defending
    // value of the same lane.
    int attackValue = stats->calculateTotalAttackLaneValues(lane, false, mine, true);
    int defenseValue = stats->calculateTotalAttackLaneValues(lane, false, mine, false);
    // Each side is passed first for its own factor. Only the attacker's call applies the ally buff
    // and the enemy debuff.
    float attackMultiplier = CalculeLaneMultipliers(attackers, defenders, true, false);
    float defenseMultiplier = CalculeLaneMultipliers(defenders, attackers, false, false);
    // Fractions are dropped, not rounded: 1.25 times 101 is 126.25 and counts as 126.
    int totalAttack = truncToInt(attackMultiplier * static_cast<float>(attackValue));
    int totalDefense = truncToInt(defenseMultiplier * static_cast<float>(defenseValue));
    // Asking first saves the hero lookups that building the entry needs when nobody listens.
    if (GameMode_EventManager::IsHeard<CEOMatchLogLaneAttackEvent>())
        GameMode_EventManager::TriggerEvent(
            CEOMatchLogLaneAttackEvent(attackers, defenders, totalAttack, totalDefense));

    auto holds = [](const std::vector<KYNTacticSkill>& skills, TacticSkillType type) {
        return std::any_of(skills.begin(), skills.end(),
                           [type](const KYNTacticSkill& skill) { return skill.skillType == type; });
    };
    // The dragon lane has no tower whose life could be checked, so neither bonus applies there.
    if (lane != LaneFight::DRAGON_LANE) {
        if (holds(attackingSkills, TacticSkillType::ATTACKING_TURRET_ALIVE_BONUS) &&
            towerLife(attackingTowersHP, lane) > 0) {
            // Cut to a whole number a second time, after the multiplier: 126 with an amount of 1.1
            // becomes 138.
            totalAttack = truncToInt(
                static_cast<float>(totalAttack) *
                match_tables::tacticSkillAmount(TacticSkillType::ATTACKING_TURRET_ALIVE_BONUS));
            GameMode_EventManager::TriggerEvent(CEOMatchTacticSkillUsedEvent(
                attackingStats.teamId(), TacticSkillType::ATTACKING_TURRET_ALIVE_BONUS,
                CEOMatchLogPhaseType::LANE_HEROES_FIGHT, false, false));
        }
        if (holds(defendingSkills, TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS) &&
            towerLife(defendingTowersHP, lane) > 0) {
            totalDefense = truncToInt(
                static_cast<float>(totalDefense) *
                match_tables::tacticSkillAmount(TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS));
            GameMode_EventManager::TriggerEvent(CEOMatchTacticSkillUsedEvent(
                defenderStats.teamId(), TacticSkillType::DEFENDING_TURRET_ALIVE_BONUS,
                CEOMatchLogPhaseType::LANE_HEROES_FIGHT, false, false));
        }
    }

    // Must follow the tower bonuses, or they would be announced without affecting the fight.
    int chance = calculeMatchKillChance(totalAttack, totalDefense);
    float roll = engine::Random::Range(0.0f, 100.0f);
    GameMode_EventManager::TriggerEvent(CEOMatchLogAttackResultEvent(truncToInt(roll)));
    // A missCounter of 2 or more makes the attack succeed whatever the roll, which bounds a run of
    // bad luck. The roll is still drawn and logged, so the log can show a number above the chance
    // on a successful attack.
    if (missCounter > 1 || roll <= static_cast<float>(chance)) return true;

    // The empty hero list and the position None tell the log that nobody died. After a success,
    // GamerDie raises this event for each death.
    if (GameMode_EventManager::IsHeard<CEOMatchLogGamerDeadEvent>())
        GameMode_EventManager::TriggerEvent(
            CEOMatchLogGamerDeadEvent({}, laneHeroes(defenderStats, lane), DB::CEOPosition::None));
    return false;
}

// Settles the deaths after a successful attack and what follows from them, and returns the
// positions that died. The list is empty when the victim was saved or when nobody plays the
// position.
std::vector<DB::CEOPosition> KYNMatchSimulator::updateTeamRoundResultAfterTowerStep(
    MatchTeamRoundStats& attackerStats, MatchTeamRoundStats& defenderStats,
    GamerRoundResults& attackTeam, GamerRoundResults& defendTeam, bool iAttack, LaneFight lane) {
    std::vector<DB::CEOPosition> deadPositions;
    auto attackers = FetchRelevantGamers(attackerStats.gamerTotalAtts, lane);
    auto defenders = FetchRelevantGamers(defenderStats.gamerTotalAtts, lane);
    // Drawn for every lane, though only the bottom lane, with its two possible victims, uses it.
    int bottomLaneResult = engine::Random::Range(0, 3);
    // The bottom lane ends up with Top here, but GamerPreDyingStep ignores this position for that
    // lane and picks its victims from bottomLaneResult.
    DB::CEOPosition position = lane == LaneFight::DRAGON_LANE ? DB::CEOPosition::Jungler
                               : lane == LaneFight::MID_LANE  ? DB::CEOPosition::Mid
                                                              : DB::CEOPosition::Top;
    // Fills deadPositions, so it must run before everything below, which only reads that list.
    GamerPreDyingStep(attackerStats, defenderStats, attackTeam, defendTeam, iAttack, lane,
                      deadPositions, defenders, position, bottomLaneResult);

    for (size_t i = 0; i < deadPositions.size(); ++i) {
        if (iAttack) {
            raiseChallenge(SponsorChallengeType::KILL_ENEMIES_ROUND);
            raiseChallenge(SponsorChallengeType::KILL_ENEMIES_TOTAL);
        } else {
            raiseChallenge(SponsorChallengeType::NO_DIE_ROUND);
            raiseChallenge(SponsorChallengeType::NO_DIE_TOTAL);
        }
    }

    auto isDead = [&deadPositions](DB::CEOPosition p) {
        return std::find(deadPositions.begin(), deadPositions.end(), p) != deadPositions.end();
    };
    for (size_t i = 0; i < defenderStats.gamerTotalAtts.size(); ++i)
        if (!isDead(defenderStats.gamerTotalAtts[i]->position) &&
            i < attackerStats.gamerTotalAtts.size())
            attackerStats.gamerTotalAtts[i]->diedLastTime = false;

    // Runs once per death, so after a double kill in the bottom lane each holder gets two rolls
    // for the quick attack.
    for (size_t death = 0; death < deadPositions.size(); ++death) {
        // A fallen jungler does not count, so a death in the dragon lane never earns this quick
        // attack.
        bool laneGamerDied = std::any_of(defenders.begin(), defenders.end(), [&](const auto& g) {
            return g->position != DB::CEOPosition::Jungler && isDead(g->position);
        });
        if (GetSkillTotalCount(defenders, HeroSkillType::QUICK_ATTACK_ON_DEATH) == 0 ||
            !laneGamerDied)
            continue;
        for (const auto& holder :
             GetGamersWithSkill(defenders, HeroSkillType::QUICK_ATTACK_ON_DEATH))
            if (RollSkillChance(HeroSkillType::QUICK_ATTACK_ON_DEATH, attackers)) {
                // The first flag wins the side its turn in calculeIniciativeDice; the other two
                // then make calculeLaneFight strike back in the lane where the gamer fell. Setting
                // the flag without the lane would give the turn but leave the target open.
                defenderStats.nextTurnQuickAttack = true;
                defenderStats.nextTurnQuickAttackForceLane = true;
                defenderStats.nextTurnQuickAttackLane = lane;
                raiseHeroSkill(holder->heroId, HeroSkillType::QUICK_ATTACK_ON_DEATH,
                               CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
            }
    }
    return deadPositions;
}

// Picks the victims of the lane and gives each a last chance to survive through one saving skill.
// Those not saved are passed to GamerDie, which adds them to deadPositions.
void KYNMatchSimulator::GamerPreDyingStep(
    MatchTeamRoundStats& attackerStats, MatchTeamRoundStats& defenderStats,
    GamerRoundResults& attackTeam, GamerRoundResults& defendTeam, bool iAttack, LaneFight lane,
    std::vector<DB::CEOPosition>& deadPositions, const GamerAttributesList& relevantDefendingGamers,
    DB::CEOPosition position, int bottomLaneResult) {
    auto lastChance = [&](DB::CEOPosition victim) {
        // The index is found in the round results but used on the totals, hence the check against
        // the size of the second list.
        int index = indexOfPosition(defendTeam, victim);
        // A position that no defender plays (a short line-up) has nobody to kill.
        if (index < 0 || static_cast<size_t>(index) >= defenderStats.gamerTotalAtts.size()) return;
        MatchGamerTotalAttributes& v = *defenderStats.gamerTotalAtts[static_cast<size_t>(index)];

        // At most one skill is chosen, in fixed order. If its roll then fails, the gamer dies,
        // even when a later skill in the chain would also have applied.
        HeroSkillType saving = HeroSkillType::NONE;
        auto once = std::find_if(v.heroSkills.begin(), v.heroSkills.end(), [](const auto& skill) {
            return skill.skillType == HeroSkillType::NO_DEATH_ONCE && skill.remainingUses > 0;
        });
        if (once != v.heroSkills.end()) {
            // The use is spent as soon as the skill is chosen, before the roll below, so a failed
            // roll costs it too.
            once->remainingUses -= 1;
            saving = HeroSkillType::NO_DEATH_ONCE;
        } else if (holdsSkill(v, HeroSkillType::NO_DEATH_CHANCE) &&
                   match_tables::heroSkillAmount(HeroSkillType::NO_DEATH_CHANCE) >
                       static_cast<float>(engine::Random::Range(0, 100))) {
            // This skill has to pass twice: its amount against a draw from 0 to 99 here, then its
            // chance in the roll below. An amount of 25 passes on 0 to 24. If this first draw
            // fails, the chain goes on to the next skills.
            saving = HeroSkillType::NO_DEATH_CHANCE;
        } else if (holdsSkill(v, HeroSkillType::NO_DEATH_TWO_TIMES_IN_A_ROW) && v.diedLastTime) {
            saving = HeroSkillType::NO_DEATH_TWO_TIMES_IN_A_ROW;
        } else if (holdsSkill(v, HeroSkillType::NO_DEATH_IF_TURRET_LOST_LAST_TURN) &&
                   v.lostTurretLastTurn) {
            saving = HeroSkillType::NO_DEATH_IF_TURRET_LOST_LAST_TURN;
        }
        if (saving != HeroSkillType::NONE && RollSkillChance(saving, relevantDefendingGamers)) {
            raiseHeroSkill(v.heroId, saving, CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
            return;
        }
        GamerDie(attackerStats, defenderStats, attackTeam, defendTeam, iAttack, deadPositions,
                 index, victim, lane);
    };

    if (lane != LaneFight::BOTTOM_LANE) {
        lastChance(position);
        return;
    }
    // A result of 0 kills the support, 1 the carry, and 2 both, with the support first. The two
    // are independent, so under 2 the carry is still tried when the support is saved.
    lastChance(bottomLaneResult == 1 ? DB::CEOPosition::Bot_Carry : DB::CEOPosition::Bot_Support);
    if (bottomLaneResult == 2) lastChance(DB::CEOPosition::Bot_Carry);
}

// Books one death: log entry, death count, flags for later turns, and the credit for the killer.
// No saving skill is asked here, so the call is final.
void KYNMatchSimulator::GamerDie(MatchTeamRoundStats& attackerStats,
                                 MatchTeamRoundStats& defenderStats, GamerRoundResults& attackTeam,
                                 GamerRoundResults& defendTeam, bool iAttack,
                                 std::vector<DB::CEOPosition>& deadPositions, int index,
                                 DB::CEOPosition position, LaneFight lane) {
    auto defenders = FetchRelevantGamers(defenderStats.gamerTotalAtts, lane);
    if (GameMode_EventManager::IsHeard<CEOMatchLogGamerDeadEvent>())
        GameMode_EventManager::TriggerEvent(CEOMatchLogGamerDeadEvent(
            defenderStats.heroes, laneHeroes(defenderStats, lane), position));
    // The results and the totals are checked separately, because a shorter totals list must not be
    // indexed past its end.
    if (index >= 0 && static_cast<size_t>(index) < defendTeam.size()) {
        defendTeam[static_cast<size_t>(index)].deaths += 1;
        if (static_cast<size_t>(index) < defenderStats.gamerTotalAtts.size()) {
            // Lasts until the gamer's next fight between heroes, where CalculeLaneMultipliers
            // reads and clears it. The flag set after it is the one that
            // NO_DEATH_TWO_TIMES_IN_A_ROW looks at.
            defenderStats.gamerTotalAtts[static_cast<size_t>(index)]->isFirstAttackSinceDying =
                true;
            defenderStats.gamerTotalAtts[static_cast<size_t>(index)]->diedLastTime = true;
        }
    }
    deadPositions.push_back(position);

    // A position that no attacker plays (a short line-up) credits no killer.
    int killer = indexOfPosition(attackTeam, position);
    if (killer >= 0) {
        attackTeam[static_cast<size_t>(killer)].kills += 1;
        if (static_cast<size_t>(killer) < attackerStats.gamerTotalAtts.size()) {
            auto& entry = *attackerStats.gamerTotalAtts[static_cast<size_t>(killer)];
            // The defenders of the lane are passed to the roll, so one of them can counter the
            // bonus.
            if (holdsSkill(entry, HeroSkillType::BONUS_ON_KILL) &&
                RollSkillChance(HeroSkillType::BONUS_ON_KILL, defenders)) {
                ApplyKillBonus(entry, 0);
                raiseHeroSkill(entry.heroId, HeroSkillType::BONUS_ON_KILL,
                               CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
            }
        }
    }

    // From here on only sponsor challenges are scored, and those count the club's kills by
    // position.
    if (!iAttack) return;
    switch (position) {
        case DB::CEOPosition::Top:
            raiseChallenge(SponsorChallengeType::KILL_WITH_TOP);
            break;
        case DB::CEOPosition::Mid:
            raiseChallenge(SponsorChallengeType::KILL_WITH_MID);
            break;
        case DB::CEOPosition::Bot_Carry:
            raiseChallenge(SponsorChallengeType::KILL_WITH_ADC);
            break;
        case DB::CEOPosition::Jungler:
            raiseChallenge(SponsorChallengeType::KILL_WITH_JUNGLE);
            break;
        case DB::CEOPosition::Bot_Support:
            raiseChallenge(SponsorChallengeType::KILL_WITH_SUPPORT);
            break;
        default:
            break;
    }
}

// Raises the two hero attributes of the killer in place and ignores the count. Since the gain
// stays in the totals, kills compound: with an amount of 1.5, a HeroAttack of 40 becomes 60 after
// one bonus and 90 after two. The core attributes stay as they are.
void KYNMatchSimulator::ApplyKillBonus(MatchGamerTotalAttributes& gamer, int totalCount) {
    (void)totalCount;
    float amount = match_tables::heroSkillAmount(HeroSkillType::BONUS_ON_KILL);
    // A zero or negative value is left alone; multiplying a negative one by an amount above 1
    // would lower it further.
    if (gamer.HeroAttack > 0) gamer.HeroAttack *= amount;
    if (gamer.HeroDefense > 0) gamer.HeroDefense *= amount;
}

}  // namespace match
