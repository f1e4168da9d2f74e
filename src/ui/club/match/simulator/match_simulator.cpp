/*
 * Leads a live match from its line-ups to the result screen. Init stores both sides and selects
 * the club's tactic, which passes through the score panel into the first round; after that the
 * round view reports each finished round to roundCompleted, the score panel shows it, and its Next
 * button leads to another round or out of the match. Skipping stops the round in play and
 * simulates the rest in one go. The rounds gathered in matchResult decide when the match is over,
 * and the left flag keeps late callbacks from continuing once the result has been handed over.
 */
#include "ui/club/match/simulator/match_simulator.h"

#include <sstream>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_state_play_match.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/match/match_tactics.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/club/match/simulator/match_tactic_choice.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::GameMode_EventManager;
using match::KYNMatchSimulator;
using Screen = UICEOMatchSimulator;

namespace {

// A number as plain decimals, without trailing zeros ("57", "57.5").
std::string plainNumber(float value) {
    // Default stream formatting drops trailing zeros and keeps six significant digits, where
    // std::to_string would give "57.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

// The side's gamers that have a pick; one without is logged and left out.
match::MatchSide sideOf(const std::vector<DB::CGamer_Data_CeoPtr>& gamers,
                        const std::vector<match::HeroPick>& picks,
                        const DB::CCeo_Tactics_QorPtr& tactic, const DB::Ckyn_team_dataPtr& team) {
    match::MatchSide side;
    for (const auto& gamer : gamers) {
        if (!gamer) continue;
        bool picked = false;
        // A pick without a hero does not count as a pick.
        for (const auto& pick : picks)
            if (pick.idGamer == gamer->id.get() && pick.hero) picked = true;
        if (!picked) {
            engine::Log::error("El jugador " + std::to_string(gamer->id.get()) +
                               " no tiene heroe elegido");
            continue;
        }
        side.gamers.push_back(gamer);
    }
    // The picks are passed on whole, including those of gamers left out above, so picks and gamers
    // need not match in number.
    side.picks = picks;
    side.tactic = tactic;
    side.team = team;
    return side;
}

void showScreen(GUIType type) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(type);
}

}  // namespace

// Resets the screen for a new match. The match data is read from the simulator's static field, so
// it has to be in place before this call.
void Screen::Init(std::vector<DB::CGamer_Data_CeoPtr> _myGamers,
                  std::vector<match::HeroPick> _myHeroes,
                  std::vector<DB::CGamer_Data_CeoPtr> _rivalGamers,
                  std::vector<match::HeroPick> _rivalHeroes, int _myWP, int _rivalWP) {
    setShown(scorePanel, false);
    setShown(extendedRoundPanel, false);
    setShown(tacticPanel, false);
    myGamers = std::move(_myGamers);
    myHeroes = std::move(_myHeroes);
    rivalGamers = std::move(_rivalGamers);
    rivalHeroes = std::move(_rivalHeroes);
    myWP = _myWP;
    rivalWP = _rivalWP;
    matchData = KYNMatchSimulator::matchData;
    skipped = false;
    left = false;

    initTeams();
    currentRoundNum = 0;
    // A fresh result for each match: its rounds are what the finish checks and the score text
    // count.
    matchResult = std::make_shared<match::MatchCEOResult>();
    if (matchData) matchResult->match = matchData->leagueMatch;
    setPlainText(resultText, "0 - 0");
    bindButtons();
    setShown(nextButton, false);
    setShown(skipButton, false);
    if (infoPanelController) infoPanelController->Init();
    // A wait left from an earlier match would show the Skip button too early in this one.
    if (skipWait) stopRoutine(skipWait);
    skipWait = startRoutine(waitAndSetNext());

    auto club = clubTeamData();
    // Must stay last: through the score panel this call prepares the first round before it
    // returns, using the teams, line-ups and result set above. Without club data the tactic is
    // looked up with id 0.
    onTacticSelected(DB::DAO::Ceo_Tactics_Qor->getByid(club ? club->tacticId : 0));
}

void Screen::Open() {
    UIScreenBase::Open();
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    // Nothing to do when this screen already holds the console focus.
    if (!console || console->IsCurrentConsoleUI(&gameObject())) return;
    engine::Ref<Screen> self(this);
    // The callback may run later, so it checks again that the screen, the round view and its Play
    // button exist before moving the focus.
    console->ActivateConsoleUI(&gameObject(), [self] {
        GameMode_GUIManager* manager = UI::Get();
        auto* view = self ? self->extendedRoundPanel.get() : nullptr;
        if (manager && view && view->playButton) manager->SetFocus(&view->playButton->gameObject());
    });
}

void Screen::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

// Without match data both teams become null and their names and emblems are left as they were; the
// win powers and chances are still refreshed.
void Screen::initTeams() {
    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;
    // The club's name is the player's own text.
    if (myTeam) setPlainText(leftTeamText, DB::Ckyn_team_dataDAO::getTeamName(*myTeam));
    if (rivalTeam) setPlainText(rightTeamText, DB::Ckyn_team_dataDAO::getTeamName(*rivalTeam));
    setPlainText(leftWinpowerText, std::to_string(myWP));
    setPlainText(rightWinpowerText, std::to_string(rivalWP));
    if (myTeam && leftTeamImage) widgets::requestTeamEmblem(*myTeam, leftTeamImage.get());
    if (rivalTeam && rightTeamImage) widgets::requestTeamEmblem(*rivalTeam, rightTeamImage.get());
    if (targetSlider) targetSlider->setRange(0, 100);
    showChances();
}

// Init runs once per match on the same buttons, so old listeners are removed first; otherwise one
// click would act several times.
void Screen::bindButtons() {
    engine::Ref<Screen> self(this);
    if (nextButton) {
        nextButton->onClick.removeAllListeners();
        nextButton->onClick.addListener([self] {
            if (self) self->onClickContinue();
        });
    }
    if (skipButton) {
        skipButton->onClick.removeAllListeners();
        skipButton->onClick.addListener([self] {
            if (self) self->onSkipRounds();
        });
    }
}

void Screen::showChances() {
    float chance = KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
    if (winpowerSlider) {
        winpowerSlider->setRange(0, 100);
        winpowerSlider->setValue(chance);
    }
    // The club's chance is shown as whole attacks out of ten, rounded down, while the rival's is a
    // percentage. A chance of 57.5 gives 5 attacks for the club and "42.5%" for the rival.
    int draws = static_cast<int>(chance) / 10;
    if (attackChanceText)
        attackChanceText->setText(core::LocaleManager::getLiteral(
            "_ui_match_chance_attack",
            {{"value_chances", core::LocaleManager::formatNumber(draws)}}));
    setPlainText(rivalAttackChanceText, plainNumber(100 - chance) + "%");
}

engine::Routine Screen::waitAndSetNext() {
    co_await engine::seconds(TIME_WAIT_ROUND);
    // The handle is cleared because this wait is over; others stop the routine whenever the handle
    // is set.
    skipWait = 0;
    // Leaving the match does not stop this wait, so the flag is checked after it.
    if (!left) setShown(skipButton, true);
}

void Screen::onTacticSelected(const DB::CCeo_Tactics_QorPtr& tactic) {
    selectedTactic = tactic;
    setShown(tacticPanel, false);
    if (!scorePanel) return;
    engine::Ref<Screen> self(this);
    // InitStart resets the panel's round count and runs the callback at once, so onAfterResults
    // already prepares a round inside this call. The panel keeps the callback for the Next button
    // after later rounds. Without match data, the rounds needed are those of a league match.
    scorePanel->InitStart(
        [self] {
            if (self) self->onAfterResults();
        },
        KYNMatchSimulator::getReqRoundsWon(matchData ? matchData->matchType
                                                     : match::CEOMatchType::LEAGUE_MATCH));
}

// Reached at the start of the match and after each click on the score panel's Next button. A
// decided match goes to the result screen; otherwise the initiative dice are cleared before the
// new round is prepared.
void Screen::onAfterResults() {
    setShown(scorePanel, false);
    if (left || !matchResult) return;
    if (KYNMatchSimulator::checkMatchFinished(*matchResult)) {
        onClickContinue();
        return;
    }
    if (auto* simulator = KYNMatchSimulator::Instance()) simulator->clearIniciativeDices();
    prepareNewRound();
}

void Screen::prepareNewRound() {
    auto* simulator = KYNMatchSimulator::Instance();
    if (!simulator) return;
    auto myStats = KYNMatchSimulator::buildRoundStats(
        sideOf(myGamers, myHeroes, selectedTactic, myTeam), &club::CEOState_PlayMatch::bonusPoints);
    // The club's win power is worked out again each round from the line-up, the selected tactic
    // and the bonus points, and the cast drops any fraction. The rival's displayed win power is
    // not updated here, although its round stats are rebuilt too.
    myWP = static_cast<int>(myStats->Initiative);
    setPlainText(leftWinpowerText, std::to_string(myWP));
    showChances();
    auto rivalStats = KYNMatchSimulator::buildRoundStats(
        sideOf(rivalGamers, rivalHeroes, KYNMatchSimulator::rivalTactic(), rivalTeam), nullptr);

    setShown(extendedRoundPanel, true);
    auto round =
        simulator->prepareNewRoundResult(myStats->gamers, rivalStats->gamers, myStats, rivalStats);
    if (extendedRoundPanel) extendedRoundPanel->Init(round, myTeam, rivalTeam, this);
    // The score panel's currentRound is the number of rounds already played, so the next one is
    // one higher: 1 after one round makes this round 2.
    int number = (scorePanel ? scorePanel->currentRound : currentRoundNum) + 1;
    engine::Ref<UICEOMatchSimulatorExtendedSet> view = extendedRoundPanel;
    // The turns begin when the banner has finished, so the view must be initialized before.
    // Without a banner the round starts at once.
    if (startMatchPanel)
        startMatchPanel->Show(number, [view] {
            if (view) view->StartMatch();
        });
    else if (view)
        view->StartMatch();
}

// Called with a finished round. The order matters: the round is added to the result first, because
// the clear check, the score, the finish check and the score panel all read it from there.
void Screen::roundCompleted(const match::MatchRoundResultPtr& roundResult) {
    if (left || !roundResult || !matchResult) return;
    setShown(extendedRoundPanel, false);
    // The round may have run at another speed; the score panel's timed display should start at the
    // normal one.
    engine::Time::setTimeScale(1);
    matchResult->rounds.push_back(roundResult);
    base::port<match::MatchPreparationPort>().checkClearRoundResults(*matchResult);
    // Turns off the highlight on the winning side's panel so that it does not carry over into the
    // next round.
    if (extendedRoundPanel)
        extendedRoundPanel->HighlightTeam((roundResult->myTeamWin ? extendedRoundPanel->playerPanel
                                                                  : extendedRoundPanel->rivalPanel)
                                              .get(),
                                          false);
    // Counted anew from the stored rounds, so the text cannot drift from the list that decides the
    // match.
    int won = 0, lost = 0;
    for (const auto& round : matchResult->rounds)
        (round->myTeamWin ? won : lost) += 1;
    setPlainText(resultText, std::to_string(won) + " - " + std::to_string(lost));
    if (KYNMatchSimulator::checkMatchFinished(*matchResult)) {
        GameMode_EventManager::TriggerEvent(match::CEOMatchFinished());
        setShown(skipButton, false);
        setShown(nextButton, true);
    } else {
        currentRoundNum += 1;
        // The Skip wait starts again for the next round, and an earlier one is stopped so that two
        // do not run side by side.
        if (skipWait) stopRoutine(skipWait);
        skipWait = startRoutine(waitAndSetNext());
    }
    // The panel takes the new point back off to animate it, so the result passed here must already
    // contain this round.
    if (scorePanel) scorePanel->InitAfterRound(matchResult, roundResult->myTeamWin);
}

void Screen::onSkipRounds() {
    // Nothing to skip before a match was handed to the screen.
    if (left || !matchResult) return;
    skipped = true;
    // The round in play stops unseen and uncounted; only the skipped rounds are added.
    if (extendedRoundPanel) {
        extendedRoundPanel->StopRound();
        setShown(extendedRoundPanel, false);
    }
    if (startMatchPanel) {
        // Hiding the banner does not remove its callback, which would start the stopped round if
        // it still ran.
        startMatchPanel->callback = nullptr;
        setShown(startMatchPanel, false);
    }
    setShown(scorePanel, false);
    setShown(tacticPanel, false);
    if (skipWait) stopRoutine(skipWait);
    skipWait = 0;
    auto* simulator = KYNMatchSimulator::Instance();
    // Plays on until one side has enough rounds: from 1 - 0 with two needed, one or two more are
    // simulated. A match already decided gets no extra round.
    while (simulator && !KYNMatchSimulator::checkMatchFinished(*matchResult)) {
        base::port<match::MatchPreparationPort>().checkClearRoundResults(*matchResult);
        auto round = simulator->simulateRound(myWP, rivalWP, myGamers, rivalGamers, myHeroes,
                                              rivalHeroes, myTeam, rivalTeam);
        // Without a round the result would not grow and the loop would never end.
        if (!round) break;
        matchResult->rounds.push_back(round);
        currentRoundNum += 1;
    }
    int won = 0, lost = 0;
    for (const auto& round : matchResult->rounds)
        (round->myTeamWin ? won : lost) += 1;
    setPlainText(resultText, std::to_string(won) + " - " + std::to_string(lost));
    setShown(skipButton, false);
    setShown(nextButton, true);
    GameMode_EventManager::TriggerEvent(match::CEOMatchFinished());
}

void Screen::onClickContinue() {
    // Handed over once, at normal speed even when the player left it paused.
    if (left || !matchResult) return;
    // Set before anything else, so a second click or a late round report from here on returns
    // early.
    left = true;
    engine::Time::setTimeScale(1);
    // Index 1 is the one the round view's Play button selects, so the next match starts with that
    // speed chosen.
    MatchViewSpeed::setSelected(1);
    // Keeps the round's routines from running on behind the result screen.
    if (extendedRoundPanel) extendedRoundPanel->StopRound();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_MATCH_SIMULATOR);
    GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(false));
    // The match is booked before the result screen is filled, so that screen gets the result after
    // the update.
    if (matchData) KYNMatchSimulator::updateAfterMatch(*matchResult, *matchData, false);
    base::port<MatchResultScreenPort>().Init(*matchResult);
    if (core::SoundManager* sound = core::SoundManager::existing())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    showScreen(GUIType::CEO_MATCH_RESULT);
}

void Screen::showDice(int result) {
    // The target is moved before it is shown, so it does not appear at the previous roll. The
    // slider runs from 0 to 100, the same scale as the chance.
    if (targetSlider) targetSlider->setValue(static_cast<float>(result));
    setShown(targetGo, true);
}

void Screen::clearDice() {
    setShown(targetGo, false);
}

void Screen::showSelectTactic() {
    if (!tacticPanel) return;
    // The panel is filled before it becomes visible and gets this screen as its owner.
    tacticPanel->Init(this);
    setShown(tacticPanel, true);
}

// Changes the numbers on display without touching the round in play. Unlike showChances, it writes
// the club's chance as a percentage too, such as "57.5%" against "42.5%". The next prepared round
// replaces myWP again.
void Screen::TEST_REFRESHWPS(int _myWP, int _rivalWP) {
    myWP = _myWP;
    rivalWP = _rivalWP;
    float chance = KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
    if (winpowerSlider) winpowerSlider->setValue(chance);
    setPlainText(attackChanceText, plainNumber(chance) + "%");
    setPlainText(rivalAttackChanceText, plainNumber(100 - chance) + "%");
    setPlainText(leftWinpowerText, std::to_string(myWP));
    setPlainText(rightWinpowerText, std::to_string(rivalWP));
}

}  // namespace ui
