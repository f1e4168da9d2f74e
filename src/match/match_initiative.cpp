// Which side attacks each turn, which lane it attacks, and the lane multiplier of a fight.

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "data/club/balance.h"
#include "engine/core/random.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;

namespace {

// Fisher-Yates from the end: while n > 1, draw k from [0, n), lower n and swap places k and n.
template <class List>
void shuffle(List& list) {
    // Lowering n between the draw and the swap turns it into the index of the last unsettled
    // place; without that the first swap would reach past the end. For three entries, k comes from
    // 0 to 2 and swaps with place 2, then from 0 to 1 and swaps with place 1. An empty or
    // single-entry list is left alone and uses no random number.
    auto n = static_cast<int>(list.size());
    while (n > 1) {
        int k = engine::Random::Range(0, n);
        --n;
        std::iter_swap(list.begin() + k, list.begin() + n);
    }
}

// One tower at zero is enough to make this false. The dragon lane is not asked about because it
// has no tower.
bool allTowersStand(const LaneHitPoints& towers) {
    return towerLife(towers, LaneFight::BOTTOM_LANE) > 0 &&
           towerLife(towers, LaneFight::MID_LANE) > 0 && towerLife(towers, LaneFight::TOP_LANE) > 0;
}

void raiseTacticSkill(int teamId, TacticSkillType skill) {
    GameMode_EventManager::TriggerEvent(CEOMatchTacticSkillUsedEvent(
        teamId, skill, CEOMatchLogPhaseType::INICIATIVE_RESULT, false, false));
}

// The quick attack names the tactic skill that earned it, when the side holds one.
void raiseQuickAttack(const MatchTeamRoundStats& side) {
    // A side that holds both skills is reported with the jungler one only. A side with neither
    // raises nothing: its quick attack can also come from the hero skill QUICK_ATTACK_ON_DEATH,
    // which has already raised its own event.
    if (side.hasTacticSkill(TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL))
        raiseTacticSkill(side.teamId(), TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL);
    else if (side.hasTacticSkill(TacticSkillType::QUICK_ATTACK_ON_TURRET_DEATH))
        raiseTacticSkill(side.teamId(), TacticSkillType::QUICK_ATTACK_ON_TURRET_DEATH);
}

}  // namespace

// Both arguments are ignored; the chance comes from the club port and is read as a percentage by
// the dice.
float KYNMatchSimulator::calculateMatchInitiativeChance(int myWP, int rivalWP) {
    (void)myWP;
    (void)rivalWP;
    return base::port<MatchClubPort>().relativeIniciativeAttackChance();
}

// Returns true when the club attacks. The first rule that applies wins: the rival's run breakers,
// the club's run breakers, a pending quick attack, and last the shuffled dice. The order matters,
// because a run breaker overrules a quick attack that the other side has earned.
bool KYNMatchSimulator::calculeIniciativeDice(MatchRoundResult& round) {
    MatchTeamRoundStats& club = *round.myStats;
    MatchTeamRoundStats& rival = *round.rivalStats;
    // The skill's amount is read as a run length. With an amount of 2, a club that has attacked
    // twice in a row meets 2 <= 2, and a rival holding the skill takes the turn.
    float breakRun =
        match_tables::tacticSkillAmount(TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS);
    float breakRunWithTowers = match_tables::tacticSkillAmount(
        TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS);
    auto clubRun = static_cast<float>(club.currentConsecutiveAttacks);
    auto rivalRun = static_cast<float>(rival.currentConsecutiveAttacks);

    bool clubAttacks;
    if (rival.hasTacticSkill(TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS) &&
        breakRun <= clubRun) {
        clubAttacks = false;
        raiseTacticSkill(rival.teamId(), TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS);
    } else if (rival.hasTacticSkill(
                   TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS) &&
               breakRunWithTowers <= clubRun && allTowersStand(round.myTowersHP)) {
        clubAttacks = false;
        raiseTacticSkill(rival.teamId(),
                         TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS);
    } else if (club.hasTacticSkill(TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS) &&
               breakRun <= rivalRun) {
        clubAttacks = true;
        raiseTacticSkill(club.teamId(), TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS);
    } else if (club.hasTacticSkill(
                   TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS) &&
               breakRunWithTowers <= rivalRun && allTowersStand(round.rivalTowersHP)) {
        clubAttacks = true;
        raiseTacticSkill(club.teamId(),
                         TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS);
    } else if (club.nextTurnQuickAttack && !rival.nextTurnQuickAttack) {
        clubAttacks = true;
        raiseQuickAttack(club);
    } else if (rival.nextTurnQuickAttack) {
        // Also reached when both sides have a quick attack pending, since the test above needs the
        // rival to have none. The rival then attacks.
        clubAttacks = false;
        raiseQuickAttack(rival);
    } else {
        // The dice are a shuffled stack that lasts over several turns, not a fresh roll for each.
        // Over ten dice turns the club therefore gets its exact share of attacks, in random order.
        // Turns decided by a skill or a quick attack take nothing from the stack.
        if (!iniciativeDices || iniciativeDices->empty()) {
            iniciativeDices.emplace();
            float chance = calculateMatchInitiativeChance(0, 0);
            // Rounds the chance up to the next ten. A chance of 45 passes for k = 0, 10, 20, 30
            // and 40, giving five wins and five losses; 50 gives five as well, because 50 > 50
            // fails. A chance of zero gives ten losses, so the stack is never empty when its front
            // is taken.
            for (int k = 0; chance > static_cast<float>(k); k += 10)
                iniciativeDices->push_back(true);
            while (iniciativeDices->size() < 10)
                iniciativeDices->push_back(false);
            shuffle(*iniciativeDices);
        }
        clubAttacks = iniciativeDices->front();
        iniciativeDices->erase(iniciativeDices->begin());
        GameMode_EventManager::TriggerEvent(CEOMatchLogIniciativeEvent(0, clubAttacks));
    }

    // Both flags go, whoever attacks, so a quick attack that was overruled is lost and not kept
    // for later. The forced lane is left set, because calculeLaneFight still has to read it.
    club.nextTurnQuickAttack = false;
    rival.nextTurnQuickAttack = false;
    MatchTeamRoundStats& attacker = clubAttacks ? club : rival;
    MatchTeamRoundStats& other = clubAttacks ? rival : club;
    // After each turn only the attacker has a run. From a club run of 2, a rival attack leaves the
    // club at 0 and the rival at 1.
    attacker.currentConsecutiveAttacks += 1;
    other.currentConsecutiveAttacks = 0;
    return clubAttacks;
}

// Fills a bag of nine with each tower lane three times, so nine draws from a full bag hit each
// lane exactly three times. The dragon lane is left out because the attack counter decides it.
void KYNMatchSimulator::generateLaneAttacks() {
    laneAttacks.emplace();
    for (LaneFight lane : {LaneFight::BOTTOM_LANE, LaneFight::MID_LANE, LaneFight::TOP_LANE})
        for (int i = 0; i < 3; ++i)
            laneAttacks->push_back(lane);
    shuffle(*laneAttacks);
}

// Picks the lane in falling priority: the dragon on its fixed turns, a lane forced by a quick
// attack, the side's chosen focus, and finally the bag.
LaneFight KYNMatchSimulator::calculeLaneFight(MatchTeamRoundStats& stats, bool iAttack,
                                              int attackCounter) {
    // Drawn before any branch, so each call uses up this random number even when the focus is not
    // consulted.
    float roll = engine::Random::Range(0.0f, 100.0f);
    float dragonWait = match_tables::value(&Balance::gb_Match_round_dragon_wait);
    // With a wait of 5 the dragon comes up at counters 5, 10 and 15, and also at 0, since zero
    // leaves no remainder. Returning here leaves a forced lane pending for the side's next attack
    // and adds nothing to the attack analysis.
    if (std::fmod(static_cast<float>(attackCounter), dragonWait) == 0.0f) {
        GameMode_EventManager::TriggerEvent(CEOMatchLogLaneChosenEvent(LaneFight::DRAGON_LANE));
        return LaneFight::DRAGON_LANE;
    }

    auto* commands = KYNMatchStatsManager::Instance();
    LaneFight lane;
    bool hasFocus = iAttack ? commands->isAnyLaneSeleted() : commands->isRivalAnyLaneSeleted();
    // Read once and cleared, otherwise the side would be held to this lane on its later attacks
    // too.
    if (stats.nextTurnQuickAttackForceLane) {
        lane = stats.nextTurnQuickAttackLane;
        stats.nextTurnQuickAttack = false;
        // The focus is a likelihood, not an order. With a target value of 60, a roll of 42 follows
        // the chosen lane and a roll of 75 falls through to the bag.
        stats.nextTurnQuickAttackForceLane = false;
    } else if (hasFocus && roll <= match_tables::value(&Balance::gb_Match_attack_target_line)) {
        lane = iAttack ? commands->getLaneSelected() : commands->getRivalLaneSelected();
    } else {
        // Both sides draw from this one bag, so a lane taken by one side is gone for the other
        // until the refill. Forced and focused lanes take nothing from it.
        if (!laneAttacks || laneAttacks->empty()) generateLaneAttacks();
        lane = laneAttacks->front();
        laneAttacks->erase(laneAttacks->begin());
    }

    GameMode_EventManager::TriggerEvent(CEOMatchLogLaneChosenEvent(lane));
    if (matchData) {
        auto& side = iAttack ? matchData->analysis.playerTeam : matchData->analysis.rivalTeam;
        // The analysis is optional, and so is the lane's record in it; without either, the attack
        // just goes uncounted.
        if (auto* record = side.lane(lane)) record->attacksAmount += 1;
    }
    return lane;
}

// Gives the factor for one side's lane value: the mean of the gamers' own factors, times the team
// buffs and debuffs when it is an attack value. It also changes state, since it uses up each
// gamer's first-attack flag, so a second call for the same fight can give another result.
float KYNMatchSimulator::CalculeLaneMultipliers(const GamerAttributesList& protagonistGamers,
                                                const GamerAttributesList& opponentGamers,
                                                bool isCalculatingAttackValue, bool isBuilding) {
    // A lane without gamers on this side fights at the plain value.
    if (protagonistGamers.empty()) return 1.0f;
    auto phase = isBuilding ? CEOMatchLogPhaseType::BUILDING_DAMAGE
                            : CEOMatchLogPhaseType::LANE_HEROES_FIGHT;
    auto raise = [phase](int heroId, HeroSkillType skill) {
        GameMode_EventManager::TriggerEvent(CEOMatchHeroSkillUsedEvent(heroId, skill, phase));
    };

    float sum = 0;
    for (const auto& gamer : protagonistGamers) {
        float b = 1;
        // Building damage leaves the flag alone, so the buff waits for the next fight between
        // heroes. Defending in a fight uses it up just as attacking does.
        if (!isBuilding && gamer->isFirstAttackSinceDying) {
            gamer->isFirstAttackSinceDying = false;
            int n = GetSkillTotalCount(*gamer, HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME);
            if (n > 0) {
                for (const auto& holder : GetGamersWithSkill(
                         opponentGamers, HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME)) {
                    if (RollSkillChance(HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME,
                                        opponentGamers))
                        raise(holder->heroId, HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME);
                    else
                        n = 0;
                }
            }
            // Holdings add up rather than multiply. With an amount of 1.5, one holding gives 1.5,
            // two give 2.0, and none gives exactly 1.
            b = (match_tables::heroSkillAmount(HeroSkillType::ATTACK_BUFF_IF_DIED_LAST_TIME) - 1) *
                    static_cast<float>(n) +
                1;
        }
        sum += b;
    }

    if (isCalculatingAttackValue) {
        int allies = GetSkillTotalCount(protagonistGamers, HeroSkillType::ALLIES_ATTACK_BUFF);
        if (allies > 0) {
            // The factor already counts all the holdings and is applied again for each holder
            // whose roll succeeds. With an amount of 1.1 and two holders of one each, it is 1.2,
            // and two successes multiply the sum by 1.44.
            float factor = (match_tables::heroSkillAmount(HeroSkillType::ALLIES_ATTACK_BUFF) - 1) *
                               static_cast<float>(allies) +
                           1;
            for (const auto& holder :
                 GetGamersWithSkill(protagonistGamers, HeroSkillType::ALLIES_ATTACK_BUFF))
                if (RollSkillChance(HeroSkillType::ALLIES_ATTACK_BUFF, opponentGamers)) {
                    sum *= factor;
                    raise(holder->heroId, HeroSkillType::ALLIES_ATTACK_BUFF);
                }
        }
        int enemies = GetSkillTotalCount(opponentGamers, HeroSkillType::ENEMIES_ATTACK_DEBUFF);
        if (enemies > 0) {
            float factor =
                (match_tables::heroSkillAmount(HeroSkillType::ENEMIES_ATTACK_DEBUFF) - 1) *
                    static_cast<float>(enemies) +
                1;
            // Here the skill belongs to the other side, so the protagonists are the ones passed to
            // the roll as possible counters.
            for (const auto& holder :
                 GetGamersWithSkill(opponentGamers, HeroSkillType::ENEMIES_ATTACK_DEBUFF))
                if (RollSkillChance(HeroSkillType::ENEMIES_ATTACK_DEBUFF, protagonistGamers)) {
                    sum *= factor;
                    raise(holder->heroId, HeroSkillType::ENEMIES_ATTACK_DEBUFF);
                }
        }
    }
    // Scaling the sum before dividing equals scaling the mean. Two gamers at 1.5 and 1 give 1.25.
    // The early return for an empty list keeps this from dividing by zero.
    return sum / static_cast<float>(protagonistGamers.size());
}

}  // namespace match
