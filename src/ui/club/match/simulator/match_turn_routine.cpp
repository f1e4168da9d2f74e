// The turn of a watched round, step by step: each step does its part, then the turn waits a
// scaled time (divided by the view's speed) before the next.

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "engine/core/time.h"
#include "engine/world/animator.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_dragon_chance.h"
#include "ui/club/match/simulator/match_game_log.h"
#include "ui/club/match/simulator/match_lane_commands.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using match::CEOMatchLogPhaseType;
using match::LaneFight;
using match::TacticSkillType;
using View = UICEOMatchSimulatorExtendedSet;
using Panel = UICEOMatchSimulatorExtendedSetTeam;

// Runs one step, waits the time that step asked for and goes on with the step it returned. The
// wait starts at 0 in each pass, so a step that sets none doesn't inherit the last one. kEnded is
// tested before the wait, so a time set by an ending step has no effect.
engine::Routine View::makeStep() {
    int step = 0;
    while (true) {
        float wait = 0;
        currentStep = step;
        int next = runStep(step, wait);
        if (next == kEnded) co_return;
        co_await engine::seconds(wait);
        step = next;
    }
}

// Picks the step's work and its wait. Steps 3 to 6 and 11 belong to the club's attacks, 7 to 10
// and 12 to the rival's; both ranges run the same code, which reads the side from turn.iAttack. A
// club attack that kills goes 0, 1, 2, 3, 4, 5, then 11 if spikes strike back, then 13 to 16.
// Without a kill it goes from 3 to 6. The floor of 0.001 keeps a speed of 0 from dividing by zero.
int View::runStep(int step, float& wait) {
    // Base waits, divided by the chosen speed unless a step says otherwise.
    auto paced = [this](float base) { return base / std::max(currentSpeed, 0.001f); };
    bool club = turn.iAttack;
    switch (step) {
        case 0:
            wait = paced(TIME_WAIT_KILL);
            return stepTurnStart();
        case 1:
            wait = paced(TIME_WAIT_PRE_ATTACK);
            return stepInitiative();
        case 2:
            wait = paced(0.2f);
            return stepLaneFight();
        case 3:
        case 7: {
            float base = 0;
            int next = stepFightResult(base);
            wait = paced(base);
            return next;
        }
        case 4:
        case 8:
            wait = paced(TIME_WAIT_KILL);
            return stepQuickAttack();
        case 5:
        case 6:
        case 9:
        case 10: {
            float base = 0;
            int next = stepDamageDisplay(base);
            wait = paced(base);
            return next;
        }
        case 11:
        case 12: {
            float base = 0;
            // The step number that stepSpikes returns is dropped; damageSummary supplies the next
            // step and the wait. The order matters, since damageSummary reads
            // hasToDisableAutoResolve, which stepSpikes may just have set.
            stepSpikes();
            int next = damageSummary(base);
            wait = paced(base);
            return next;
        }
        case 13:
            // At speed 2 the 1.4 seconds become 0.7.
            wait = paced(1.4f);
            return stepDamageApplied();
        case 14:
            if (playerPanel) playerPanel->clearAllDices();
            if (rivalPanel) rivalPanel->clearAllDices();
            wait = paced(TIME_WAIT_KILL);
            return 15;
        case 15:
            // The tower flags still hold what stepInitiative found before the hit. Both panels
            // therefore take back the highlight with the values it was given, even if the tower
            // has fallen since.
            if (blackPanelAnimator) {
                if (playerPanel)
                    playerPanel->HighlightLane(turn.lanefight, false, club, isPlayersTowerAlive);
                if (rivalPanel)
                    rivalPanel->HighlightLane(turn.lanefight, false, !club, isRivalsTowerAlive);
            }
            cleanTurnCosmetics();
            wait = paced(TIME_WAIT_KILL);
            return 16;
        case 16:
            // The wait isn't paced here: stepTurnEnd sets it itself, so the pause after a round is
            // the same at any chosen speed.
            return stepTurnEnd(wait);
        case 17:
            setShown(nextButton, true);
            return kEnded;
        default:
            return kEnded;
    }
}

// The log and both panels move on together, so a log line and the skill that goes with it show in
// the same step. A phase released too early would give away a result before its animation.
void View::releasePhase(CEOMatchLogPhaseType phase) {
    if (gameLog) gameLog->processLogsOfType(phase);
    if (playerPanel) playerPanel->processSkillsForPhase(phase);
    if (rivalPanel) rivalPanel->processSkillsForPhase(phase);
}

// Meaningful from stepInitiative on, when the draw has set turn.iAttack. The result is null if
// that side has no panel, so callers test it.
Panel* View::attackerPanel() const {
    return (turn.iAttack ? playerPanel : rivalPanel).get();
}

Panel* View::defenderPanel() const {
    return (turn.iAttack ? rivalPanel : playerPanel).get();
}

int View::stepTurnStart() {
    turn = match::MatchTurn{};
    // Both tower flags have to start false, because stepInitiative leaves them alone on the dragon
    // lane.
    isPlayersTowerAlive = isRivalsTowerAlive = hasToDisableAutoResolve = false;
    turnsPlayed += 1;
    if (auto* manager = match::KYNMatchStatsManager::Instance())
        manager->applyMatchConfigurationsRound();
    if (commands) commands->restoreAlphaTexts();
    core::GameMode_EventManager::TriggerEvent(match::CEOMatchTurnPassedEvent(roundResult));
    clearDices();
    if (gameLog) gameLog->Clear();
    return 1;
}

int View::stepInitiative() {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator) return kEnded;
    match::MatchRoundResult& round = *roundResult;
    // The two values are copied first because turnInitiative changes them in the round. Comparing
    // before and after is how the step notices that a buff ran out or that the dragon came back.
    int buffBefore = round.remainingBuffDuration;
    int dragonBefore = round.dragonHP;
    // The draw, the story override, the turn counter, the dragon's buff and respawn, the lane.
    simulator->turnInitiative(round, turn);
    // A buff that falls from 1 to 0 ends in this turn; 0 before and 0 after means there was none.
    // Both panels are told, whichever side had it.
    if (buffBefore >= 1 && round.remainingBuffDuration == 0) {
        if (playerPanel) playerPanel->endDragonBuff();
        if (rivalPanel) rivalPanel->endDragonBuff();
    }
    if (dragonBefore == 0 && round.dragonHP > 0 && dragonBox) dragonBox->Init();

    bool club = turn.iAttack;
    // The value lies in the middle of the winner's share of the scale, with the club's share
    // first. With chances of 60 for the club and 40 for the rival, the club's win gives 30 and the
    // rival's 0.5 * 40 + 60 = 80. The cast drops a fraction.
    if (uiParent)
        uiParent->showDice(
            club ? static_cast<int>(0.5f * myIniciativaChance)
                 : static_cast<int>(0.5f * rivalIniciativaChance + myIniciativaChance));
    setTurnCosmetics(club);
    if (turn.lanefight != LaneFight::DRAGON_LANE) {
        isPlayersTowerAlive = match::towerLife(round.myTowersHP, turn.lanefight) > 0;
        isRivalsTowerAlive = match::towerLife(round.rivalTowersHP, turn.lanefight) > 0;
    }
    if (blackPanelAnimator) {
        if (playerPanel)
            playerPanel->HighlightLane(turn.lanefight, true, club, isPlayersTowerAlive);
        if (rivalPanel) rivalPanel->HighlightLane(turn.lanefight, true, !club, isRivalsTowerAlive);
        blackPanelAnimator->setTrigger("IN");
    }
    releasePhase(CEOMatchLogPhaseType::INICIATIVE_RESULT);
    releasePhase(CEOMatchLogPhaseType::LANE_CHOSEN);
    return 2;
}

int View::stepLaneFight() {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator) return kEnded;
    simulator->turnKillRoll(*roundResult, turn);
    if (Panel* attacker = attackerPanel()) attacker->showHeroAttack(turn.lanefight);
    releasePhase(CEOMatchLogPhaseType::LANE_HEROES_FIGHT);
    return turn.iAttack ? 3 : 7;
}

// Shows how the defence went and branches on the kill. After a kill the LANE_DEFENSE_RESULT phase
// is left to stepQuickAttack, 0.2 base seconds later. Without one that step is skipped, so the
// phase is released here and the turn goes straight to the damage display.
int View::stepFightResult(float& wait) {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator) return kEnded;
    releasePhase(CEOMatchLogPhaseType::LANE_ATTACK_RESULT);
    simulator->turnKillResult(*roundResult, turn);
    Panel* defender = defenderPanel();
    if (turn.isKill) {
        if (defender) defender->showHeroDefends(turn.lanefight, turn.deadPositions);
        wait = 0.2f;
        return turn.iAttack ? 4 : 8;
    }
    if (defender) defender->showHeroDefends(turn.lanefight, {});
    releasePhase(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    wait = TIME_WAIT_KILL;
    return turn.iAttack ? 6 : 10;
}

int View::stepQuickAttack() {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator) return kEnded;
    releasePhase(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    simulator->turnJunglerQuickAttack(*roundResult, turn);
    return turn.iAttack ? 5 : 9;
}

// Shows the hit before it is applied: the life totals read here are the old ones, and
// stepDamageApplied changes them later. Calling turnBuildingDamage earlier would make the panels
// subtract from totals already reduced. A hit of 0 goes directly to damageSummary, so the building
// phase is still released.
int View::stepDamageDisplay(float& wait) {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator || !myStats || !rivalStats) return kEnded;
    match::MatchRoundResult& round = *roundResult;
    // Kills, no damage without a death, the spikes' share, the reflection's tower, the
    // reflection's counter and the analysis count.
    simulator->turnDamagePreparation(round, turn);
    updateRoundKill(round);
    hasToDisableAutoResolve = false;
    if (turn.laneDmg == 0) return damageSummary(wait);

    Panel* attacker = attackerPanel();
    Panel* defender = defenderPanel();
    if (turn.lanefight == LaneFight::DRAGON_LANE) {
        if (dragonBox) dragonBox->receiveDamage(turn.laneDmg, round.dragonHP, turn.iAttack);
        // dragonHP is still the life before the hit, so damage 3 against 3 left kills it and the
        // attacker gets the buff display.
        if (turn.laneDmg >= round.dragonHP && attacker) attacker->showDragonBuff();
        return damageSummary(wait);
    }
    const match::LaneHitPoints& towers = turn.iAttack ? round.rivalTowersHP : round.myTowersHP;
    int nexus = turn.iAttack ? round.rivalNexusHP : round.myNexusHP;
    // The attacked lane is shown with 0 damage, then the whole laneDmg on the tower that the
    // reflection chose. The second display is skipped if the first already reports the end of the
    // round.
    if (turn.hasNexusReflectedDamage) {
        bool ends =
            defender && defender->showBuildingDamage(
                            turn.lanefight, 0, match::towerLife(towers, turn.lanefight), nexus);
        if (!ends && defender)
            ends = defender->showBuildingDamage(
                turn.reflectedDamageTurretLane, turn.laneDmg,
                match::towerLife(towers, turn.reflectedDamageTurretLane), nexus);
        hasToDisableAutoResolve = ends;
        return damageSummary(wait);
    }
    if (defender)
        hasToDisableAutoResolve = defender->showBuildingDamage(
            turn.lanefight, turn.laneDmg, match::towerLife(towers, turn.lanefight), nexus);
    const match::MatchTeamRoundStats& attackerStats = turn.iAttack ? *myStats : *rivalStats;
    const match::MatchTeamRoundStats& defenderStats = turn.iAttack ? *rivalStats : *myStats;
    // Spikes strike back when the defender has them, both towers of the exchange stood and the
    // attacker has no counter. Returning without damageSummary holds back the BUILDING_DAMAGE
    // phase until step 11 or 12 has shown the spikes' hit as well.
    if (defenderStats.hasTacticSkill(TacticSkillType::SPIKED_TURRETS) &&
        turn.isOriginSpikedTurretAlive && turn.isDestinationSpikedTurretAlive &&
        !attackerStats.hasTacticSkill(TacticSkillType::COUNTER_SPIKES)) {
        wait = TIME_WAIT_KILL;
        return turn.iAttack ? 11 : 12;
    }
    return damageSummary(wait);
}

int View::stepSpikes() {
    if (!roundResult || hasToDisableAutoResolve) return 13;
    const match::MatchRoundResult& round = *roundResult;
    // The sides are swapped against stepDamageDisplay: spikes hurt the attacker, so its own tower
    // in the same lane and its own nexus are read.
    const match::LaneHitPoints& towers = turn.iAttack ? round.myTowersHP : round.rivalTowersHP;
    int nexus = turn.iAttack ? round.myNexusHP : round.rivalNexusHP;
    if (Panel* attacker = attackerPanel())
        hasToDisableAutoResolve = attacker->showBuildingDamage(
            turn.lanefight, turn.spikesDamage, match::towerLife(towers, turn.lanefight), nexus);
    return 13;
}

int View::damageSummary(float& wait) {
    releasePhase(CEOMatchLogPhaseType::BUILDING_DAMAGE);
    if (turn.laneDmg != 0 && hasToDisableAutoResolve) {
        // The round is about to end: back to normal speed for its last hit.
        setShown(autoresolveButton, false);
        setShown(speedPanel, false);
        MatchViewSpeed::setSelected(1);
        engine::Time::setTimeScale(1);
    }
    wait = TIME_WAIT_KILL;
    return 13;
}

int View::stepDamageApplied() {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (!roundResult || !simulator || !myStats || !rivalStats) return kEnded;
    match::MatchRoundResult& round = *roundResult;
    const match::MatchTeamRoundStats& attacker = turn.iAttack ? *myStats : *rivalStats;
    const match::MatchTeamRoundStats& defender = turn.iAttack ? *rivalStats : *myStats;
    // Settled before the damage is applied, from the turn's record of which towers stood when the
    // hit was made.
    bool counteredSpikes = turn.lanefight != LaneFight::DRAGON_LANE &&
                           defender.hasTacticSkill(TacticSkillType::SPIKED_TURRETS) &&
                           turn.isOriginSpikedTurretAlive && turn.isDestinationSpikedTurretAlive &&
                           attacker.hasTacticSkill(TacticSkillType::COUNTER_SPIKES);
    // The hit, the spikes or their counter, and the rival's rethink.
    simulator->turnBuildingDamage(round, turn);
    // damageSummary has already released this phase. It is released once more, for the log alone,
    // after the simulator has dealt with the counter.
    if (counteredSpikes && gameLog)
        gameLog->processLogsOfType(CEOMatchLogPhaseType::BUILDING_DAMAGE);
    if (playerPanel) playerPanel->UpdateNexusHP(round.myNexusHP);
    if (rivalPanel) rivalPanel->UpdateNexusHP(round.rivalNexusHP);
    if (turn.roundFinished) setShown(autoresolveButton, false);
    return 14;
}

// Closes the turn through the simulator. Without one, the comma expression sends the turn finished
// event here and takes turn.roundFinished as the answer.
int View::stepTurnEnd(float& wait) {
    auto* simulator = match::KYNMatchSimulator::Instance();
    bool over =
        simulator
            ? simulator->turnEnd(turn)
            : (core::GameMode_EventManager::TriggerEvent(match::CEOMatchUITurnFinishedEvent()),
               turn.roundFinished);
    if (over) {
        engine::Time::setTimeScale(1);
        selectedSpeedButtonIndex = 1;
        showRoundWinner();
        wait = kRoundOverWait;
        return 17;
    }
    if (blackPanelAnimator) blackPanelAnimator->setTrigger("OUT");
    // Every further turn gets a routine of its own, starting again at step 0. Returning kEnded
    // then finishes the present routine, so the two don't drive the view together.
    matchCoroutine = startRoutine(makeStep());
    return kEnded;
}

}  // namespace ui
