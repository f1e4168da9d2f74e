// The round view's set-up, speeds and start; its turn steps are in match_turn_routine.cpp.

#include "ui/club/match/simulator/match_round_view.h"

#include <cmath>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/ceo_tutorial_manager.h"
#include "club/game_mode_ceo_history.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_dragon_chance.h"
#include "ui/club/match/simulator/match_game_log.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/club/match/simulator/match_lane_commands.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using core::GameMode_EventManager;
using View = UICEOMatchSimulatorExtendedSet;

namespace {

// Gives the button exactly one listener. Replacing instead of adding matters because Init binds
// the buttons again on each call, and a doubled listener would run the handler twice per click. An
// absent button is skipped.
template <class Handler>
void bindClick(const engine::Ref<engine::ui::Button>& button, View* view, Handler handler) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<View>(view), handler] {
        if (self) ((*self).*handler)();
    });
}

}  // namespace

// Resets the view for a round but does not start it; StartMatch does that. A null result is
// accepted: the stats become null, both initiatives count as 0 and the team panels are not set up.
void View::Init(match::MatchRoundResultPtr _roundResult, DB::Ckyn_team_dataPtr _myteam,
                DB::Ckyn_team_dataPtr _rivalTeam, UICEOMatchSimulator* _uiParent) {
    currentSpeed = 1;
    MatchViewSpeed::setSelected(1);
    selectedSpeedButtonIndex = 1;
    roundResult = std::move(_roundResult);
    myteam = std::move(_myteam);
    rivalteam = std::move(_rivalTeam);
    uiParent = engine::Ref<UICEOMatchSimulator>(_uiParent);
    myStats = roundResult ? roundResult->myStats : nullptr;
    rivalStats = roundResult ? roundResult->rivalStats : nullptr;
    turn = match::MatchTurn{};
    turnsPlayed = 0;
    currentStep = kEnded;

    if (commands) commands->Init(this);
    if (rivalCommands) rivalCommands->Init(this);
    // Called after the rival's board has been initialised and is listening, so a refresh event
    // sent from here on reaches it.
    base::port<match::MatchPreparationPort>().rivalInitRound(roundResult);
    clearDices();
    setShown(myRoundWonGO, false);
    setShown(rivalRoundWonGO, false);

    if (gameLog) {
        gameLog->Init(myteam, rivalteam);
        gameLog->Clear();
    }
    if (missionBox) missionBox->SetUpForRound();

    myWP = myStats ? static_cast<int>(myStats->Initiative) : 0;
    rivalWP = rivalStats ? static_cast<int>(rivalStats->Initiative) : 0;
    // The two chances are percentages that share 100: if the club's is 60, the rival's is 40. Both
    // must be renewed whenever either initiative value changes.
    myIniciativaChance = match::KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
    rivalIniciativaChance = 100 - myIniciativaChance;

    // Each panel takes its own side's stats first and the opponent's second. The maximum lives
    // come from the result, hence the test for it.
    if (roundResult && playerPanel)
        playerPanel->Init(myStats, rivalStats, 0, roundResult->myTowersMaxHP,
                          roundResult->myNexusMaxHP);
    if (roundResult && rivalPanel)
        rivalPanel->Init(rivalStats, myStats, 1, roundResult->rivalTowersMaxHP,
                         roundResult->rivalNexusMaxHP);
    if (dragonBox) dragonBox->Init();

    bindButtons();
    if (autoresolveButton) autoresolveButton->setInteractable(true);
    setShown(nextButton, false);
    setShown(speedPanel, true);
    cleanTurnCosmetics();
    showSelectedSpeed();
    // The index is cast straight to the enum, so laneChances must be ordered like LaneFight;
    // laneOfSlot is not used here.
    for (size_t i = 0; i < laneChances.size(); ++i)
        if (laneChances[i]) laneChances[i]->Init(static_cast<match::LaneFight>(i));
    // Auto-resolve of a round is not offered.
    setShown(autoresolveButton, false);
}

void View::bindButtons() {
    using Handler = void (View::*)();
    // The position decides the speed: button 0 runs onClickx1 and button 1 onClickx3. Later
    // buttons in the list get no handler.
    const Handler speeds[] = {&View::onClickx1, &View::onClickx3};
    for (size_t i = 0; i < speedButtons.size() && i < 2; ++i)
        bindClick(speedButtons[i], this, speeds[i]);
    // The x6 speed is not offered.
    if (speedButtons.size() > 2) setShown(speedButtons[2], false);
    bindClick(playButton, this, &View::onClickPlay);
    bindClick(pauseButton, this, &View::onClickPause);
    bindClick(fastButton, this, &View::onClickFast);
    bindClick(autoresolveButton, this, &View::onClickAutoresolve);
    bindClick(nextButton, this, &View::onClickContinue);
}

// The index serves both as the time scale and as the position in speedImagesSelected: 3 runs time
// at triple speed and lights entry 3. A new speed therefore needs an image at that same index.
void View::selectSpeed(int index) {
    engine::Time::setTimeScale(static_cast<float>(index));
    MatchViewSpeed::setSelected(static_cast<float>(index));
    selectedSpeedButtonIndex = index;
    showSelectedSpeed();
}

// An index past the end of the list leaves every image off.
void View::showSelectedSpeed() {
    for (size_t i = 0; i < speedImagesSelected.size(); ++i)
        setShown(speedImagesSelected[i], static_cast<int>(i) == selectedSpeedButtonIndex);
}

float View::GetcurrentSpeed() {
    return MatchViewSpeed::selected();
}

// Takes the scale from the selected button, so after a pause at index 3 the match goes on at
// triple speed.
void View::restoreTimeScale(club::CEOGameUnpausedEvent&) {
    engine::Time::setTimeScale(static_cast<float>(selectedSpeedButtonIndex));
}

void View::onEnable() {
    // Removing first keeps a single registration even if the view was already listening.
    GameMode_EventManager::RemoveListener<club::CEOGameUnpausedEvent>(this,
                                                                      &View::restoreTimeScale);
    GameMode_EventManager::AddListener<club::CEOGameUnpausedEvent>(this, &View::restoreTimeScale);
}

void View::onDisable() {
    GameMode_EventManager::RemoveListener<club::CEOGameUnpausedEvent>(this,
                                                                      &View::restoreTimeScale);
    removeStartListeners();
    // With the handles at 0, onClickAutoresolve will not try to stop routines from before the view
    // was disabled.
    matchCoroutine = 0;
    waitCoroutine = 0;
}

// The flags record which closing event the start is waiting for. Clearing both makes repeated
// calls harmless, and calling this before each new registration prevents a double one.
void View::removeStartListeners() {
    if (listeningForPresentation)
        GameMode_EventManager::RemoveListener<match::CEOMatchPresentationClosed>(
            this, &View::onPresentationClosed);
    if (listeningForTutorial)
        GameMode_EventManager::RemoveListener<club::CEOTutorialClosed>(this,
                                                                       &View::onTutorialClosed);
    listeningForPresentation = listeningForTutorial = false;
}

// --- The round's start ---

void View::StartMatch() {
    // Until this mission is completed the presentation opens first, and the start goes on in
    // onPresentationClosed. Without a GUI manager there is no screen to wait for, so the round
    // continues directly.
    if (!base::port<match::MatchClubPort>().isMissionCompleted("GO_TO_TOURNAMENT")) {
        if (GameMode_GUIManager* manager = UI::Get()) {
            removeStartListeners();
            listeningForPresentation = true;
            // Registered before the screen is opened, so that its closing cannot be missed.
            GameMode_EventManager::AddListener<match::CEOMatchPresentationClosed>(
                this, &View::onPresentationClosed);
            manager->ShowGUI(GUIType::CEO_MATCH_PRESENTATION);
            return;
        }
    }
    afterPresentation();
}

void View::onPresentationClosed(match::CEOMatchPresentationClosed&) {
    // The listener serves once; a later closing of the presentation must not start the round
    // again.
    removeStartListeners();
    afterPresentation();
}

void View::afterPresentation() {
    // Sent on every start, whether or not the tutorial follows.
    GameMode_EventManager::TriggerEvent(club::CEOMissionTriggerEvent(DB::CEOMissions::MATCH_START));
    // Only a running story can show the tutorial; without one nothing would close it.
    if (club::GameMode_CEOHistory::Get() &&
        club::CEOTutorialManager::hasToShowTutorial(DB::CEOMissionTutorial::TUTORIAL_MATCH_START)) {
        removeStartListeners();
        listeningForTutorial = true;
        GameMode_EventManager::AddListener<club::CEOTutorialClosed>(this, &View::onTutorialClosed);
        // The start now rests until onTutorialClosed resumes it.
        return;
    }
    startCombatWait();
}

void View::onTutorialClosed(club::CEOTutorialClosed&) {
    removeStartListeners();
    startCombatWait();
}

void View::startCombatWait() {
    // The handle is kept so that auto-resolve can cancel the wait before the first step.
    waitCoroutine = startRoutine(waitAndStartCombat());
}

engine::Routine View::waitAndStartCombat() {
    co_await engine::seconds(INIT_TIME_WAIT);
    // The wait is over, so its handle is cleared and matchCoroutine alone stands for the running
    // round.
    waitCoroutine = 0;
    matchCoroutine = startRoutine(makeStep());
}

// Besides the routines, the start listeners have to go: otherwise closing the presentation or the
// tutorial afterwards would still start the combat.
void View::StopRound() {
    stopAllRoutines();
    removeStartListeners();
    matchCoroutine = 0;
    waitCoroutine = 0;
    currentStep = kEnded;
}

// --- Auto-resolve and the round's end ---

void View::onClickAutoresolve() {
    engine::Time::setTimeScale(1);
    selectedSpeedButtonIndex = 1;
    if (autoresolveButton) autoresolveButton->setInteractable(false);
    // The click may come during the opening wait or in the middle of the steps, so either routine
    // is stopped before the simulation takes over the result.
    if (waitCoroutine) stopRoutine(waitCoroutine);
    if (matchCoroutine) stopRoutine(matchCoroutine);
    waitCoroutine = 0;
    matchCoroutine = startRoutine(autocompleteMatch());
}

// Settles the round in one go and then follows the usual ending. Without a result or a simulator
// the simulation is skipped, yet the winner display and the next button still appear.
engine::Routine View::autocompleteMatch() {
    auto* simulator = match::KYNMatchSimulator::Instance();
    if (roundResult && simulator) {
        simulator->SimulateCurrentRound(*roundResult);
        // The club's nexus alone decides: at 0 or below the round is lost, and from 1 upwards it
        // is won, whatever life the rival has left. Only the losing side's nexus display is
        // updated.
        if (roundResult->myNexusHP < 1) {
            if (playerPanel) playerPanel->UpdateNexusHP(roundResult->myNexusHP);
            roundResult->myTeamWin = false;
        } else {
            roundResult->myTeamWin = true;
            if (rivalPanel) rivalPanel->UpdateNexusHP(roundResult->rivalNexusHP);
        }
    }
    setShown(speedPanel, false);
    showRoundWinner();
    // Keeps the winner on screen for a while before the next button allows moving on.
    co_await engine::seconds(kRoundOverWait);
    setShown(autoresolveButton, false);
    setShown(nextButton, true);
}

// Reads myTeamWin, which must be set beforehand. A missing result is shown as a rival win.
void View::showRoundWinner() {
    bool won = roundResult && roundResult->myTeamWin;
    setShown(won ? myRoundWonGO : rivalRoundWonGO, true);
    HighlightTeam((won ? playerPanel : rivalPanel).get(), true);
}

void View::onClickContinue() {
    // Hands the result to the match screen, which takes over from here; without either of them the
    // click does nothing.
    if (uiParent && roundResult) uiParent->roundCompleted(roundResult);
}

// --- Small view operations ---

void View::clearDices() {
    // Dice are shown in three places, the match screen and both team panels, and all are cleared
    // together.
    if (uiParent) uiParent->clearDice();
    if (playerPanel) playerPanel->clearAllDices();
    if (rivalPanel) rivalPanel->clearAllDices();
}

void View::setTurnCosmetics(bool myTurn) {
    setShown(myTurnGO, myTurn);
    setShown(rivalTurnGO, !myTurn);
}

void View::cleanTurnCosmetics() {
    setShown(myTurnGO, false);
    setShown(rivalTurnGO, false);
}

void View::updateRoundKill(const match::MatchRoundResult& round) {
    if (playerPanel) playerPanel->refreshGamersResults(round.myTeamResult);
    if (rivalPanel) rivalPanel->refreshGamersResults(round.rivalTeamResult);
}

// Shifts the sorting orders by a relative amount instead of setting them, so each call with turnOn
// needs a matching one without it; two in a row would raise the boxes twice.
void View::HighlightTeam(UICEOMatchSimulatorExtendedSetTeam* panel, bool turnOn) {
    if (!panel) return;
    int change = turnOn ? UICEOMatchSimulatorExtendedSetTeam::kHighlightOrder
                        : -UICEOMatchSimulatorExtendedSetTeam::kHighlightOrder;
    for (const auto& hero : panel->heroesBox)
        if (hero && hero->canvas) hero->canvas->sortingOrder += change;
    for (const auto& gamer : panel->gamersBox)
        if (gamer && gamer->canvas) gamer->canvas->sortingOrder += change;
    if (panel->core) panel->core->ChangeSortingOrder(change);
    if (rivalPanel && rivalPanel->core) rivalPanel->core->ChangeSortingOrder(change);
}

// Recomputes both chances from the new value, so they still add up to 100, and then passes both
// totals to the match screen.
void View::TEST_IncreaseMyWP(int amount) {
    myWP += amount;
    myIniciativaChance = match::KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
    rivalIniciativaChance = 100 - myIniciativaChance;
    if (uiParent) uiParent->TEST_REFRESHWPS(myWP, rivalWP);
}

// The chance is still calculated from the club's point of view, so the arguments keep their order
// and the rival again receives the remainder.
void View::TEST_IncreaseRivalWP(int amount) {
    rivalWP += amount;
    myIniciativaChance = match::KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
    rivalIniciativaChance = 100 - myIniciativaChance;
    if (uiParent) uiParent->TEST_REFRESHWPS(myWP, rivalWP);
}

}  // namespace ui
