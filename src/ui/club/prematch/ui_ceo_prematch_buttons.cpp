/*
 * Runs the command bar of the pre-match screen, with its choice between playing the match and
 * auto-resolving it. Open brings the bar in and passes it the console focus once its entrance is
 * over. setPrematch stores the set-up, derives from the completed missions which commands can be
 * used and connects the buttons; update refreshes them when a tutorial starts or ends. A press on
 * play leads to the hero bans, or to the tutorial match while MATCH_START is not completed, and a
 * press on auto-resolve goes through a port.
 */
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_state_play_match.h"
#include "club/game_mode_ceo_history.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_records.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/prematch/prematch_autoresolve_port.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locked_reason.h"

namespace ui {

using Screen = UICEOPrematchButtons;
using DB::CEOMissions;
using GamerList = std::vector<DB::CGamer_Data_CeoPtr>;

namespace {

bool completed(CEOMissions mission) {
    return club::GameMode_CEOHistory::isMissionCompleted(mission);
}

// Without a console manager no tutorial can be active, so nothing is locked.
bool tutorialLocked() {
    auto* console = ConsoleUIManager::existing();
    return console && console->IsActiveTutorial();
}

// A press that a tutorial step turns down is answered with the reason.
bool turnedDownByTheTutorial(engine::ui::Selectable* command) {
    // True tells the caller to drop the press. A button without a LockedReason is still turned
    // down, only without a message.
    if (!tutorialLocked()) return false;
    if (auto* reason = command ? command->gameObject().getComponent<LockedReason>() : nullptr)
        reason->tell(UICEOPrematchButtons::kTutorialLockReason);
    return true;
}

// Gives null when the manager, the loader or the screen is missing, or when the screen is of
// another class, so callers test the result before use.
template <class T>
T* screenOf(GameMode_GUIManager* manager, GUIType type) {
    CanvasLoader* loader = manager ? manager->GetGUI(type) : nullptr;
    return loader ? dynamic_cast<T*>(loader->screen.get()) : nullptr;
}

void toMatchSound() {
    if (auto* sound = core::SoundManager::Instance())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
}

GamerList startersByPosition(const DB::Ckyn_team_dataPtr& team) {
    GamerList gamers =
        team ? DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true) : GamerList{};
    // A stable sort keeps gamers with equal positions in the order the team returned them.
    std::stable_sort(gamers.begin(), gamers.end(), [](const auto& a, const auto& b) {
        return a->current_position < b->current_position;
    });
    return gamers;
}

// Each gamer gets the first pick whose hero plays his position; a gamer without one gets none.
std::vector<match::HeroPick> picksByPosition(const GamerList& gamers,
                                             const match::HeroList& picks) {
    // The search covers all picks for each gamer, not just the one at his index: with picks for
    // positions 5, 3 and 1, a gamer at position 3 gets the second. A gamer without a match is left
    // out, so the result may be shorter than the list; each entry carries the gamer's id for that
    // reason.
    std::vector<match::HeroPick> out;
    for (size_t i = 0; i < picks.size() && i < gamers.size(); ++i) {
        const auto& gamer = gamers[i];
        auto found = std::find_if(picks.begin(), picks.end(), [&](const auto& hero) {
            return hero && DB::CCeo_List_HeroesDAO::getHeroPosition(*hero) ==
                               static_cast<int>(gamer->current_position);
        });
        if (found != picks.end()) out.emplace_back(gamer->id, *found);
    }
    return out;
}

// Drops the fraction, so 7.9 counts as 7; no team counts as 0.
int initiativeOf(const DB::Ckyn_team_dataPtr& team) {
    return team ? static_cast<int>(std::trunc(DB::Ckyn_team_dataDAO::getIniciative(*team))) : 0;
}

}  // namespace

void Screen::Open() {
    // The pads are switched off before the bar opens and come back only through handToConsole, so
    // pad navigation waits for the end of the entrance.
    for (auto* pad : gameObject().getComponentsInChildren<ConsolePadNavigation>(true))
        pad->SetConsolePadActive(false);
    UIScreenBase::Open();
    // Ends a wait left from an earlier Open, so that two of them can't both hand over the focus.
    stopFocusWait();
    if (!animator)
        handToConsole();
    else
        focusWait_ = startRoutine(waitForFocus());
}

engine::Routine Screen::waitForFocus() {
    // The bar's entrance animation plays for about a second.
    co_await engine::seconds(1.0);
    // Cleared first because this routine is about to end: stopFocusWait must not later stop a
    // routine by a stale id.
    focusWait_ = 0;
    handToConsole();
}

void Screen::stopFocusWait() {
    if (focusWait_) stopRoutine(focusWait_);
    focusWait_ = 0;
}

void Screen::handToConsole() {
    auto* console = ConsoleUIManager::Instance();
    if (!console) return;
    engine::Ref<Screen> self(this);
    // The first callback readies the pad when the bar gets the focus, the second switches it off
    // when the focus goes. Both may run later, so they test self first.
    console->ActivateConsoleUI(
        &gameObject(),
        [self] {
            if (!self) return;
            auto* pad = self->gameObject().getComponentInChildren<ConsolePadNavigation>(true);
            if (!pad) return;
            // Same rule as autoUsable_ in setPrematch: focus starts on auto-resolve whenever that
            // command can be used, otherwise on play. Change the two together, or the focus may
            // start on a locked button.
            bool autoFirst = !completed(CEOMissions::FIRST_TOURNAMENT) ||
                             completed(CEOMissions::TASK_PRE_MATCH_PLAY);
            const auto& first = autoFirst ? self->autoResolveButton : self->playGameButton;
            pad->FirstSelected = engine::Ref<engine::ui::Selectable>(first.get());
            pad->SetConsolePadActive(true);
        },
        [self] {
            if (!self) return;
            if (auto* pad = self->gameObject().getComponentInChildren<ConsolePadNavigation>(true))
                pad->SetConsolePadActive(false);
        });
}

void Screen::CloseScreen(bool raiseCloseEvent) {
    // Stopped before the focus is given up, since a wait still running would hand the console to a
    // closed bar.
    stopFocusWait();
    auto* console = ConsoleUIManager::existing();
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void Screen::setPrematch(match::CEOMatchDataPtr _matchData) {
    matchData = std::move(_matchData);
    using match::CEOMatchType;
    if (matchData && (matchData->matchType == CEOMatchType::LEAGUE_MATCH ||
                      matchData->matchType == CEOMatchType::TOURNAMENT_MATCH ||
                      matchData->matchType == CEOMatchType::HISTORY_MATCH))
        engine::Log::debug("De momento no hay mision de match");
    // No match has a mission to show yet: the box would stand empty.
    if (prematchMission) prematchMission->setActive(false);

    // Until FIRST_TOURNAMENT is completed only auto-resolve can be used. After it play opens, but
    // auto-resolve is held until TASK_PRE_MATCH_PLAY is completed too; from then on both work.
    // While it is held, each call triggers that mission's event.
    autoUsable_ = true;
    playUsable_ = false;
    if (completed(CEOMissions::FIRST_TOURNAMENT)) {
        playUsable_ = true;
        autoUsable_ = completed(CEOMissions::TASK_PRE_MATCH_PLAY);
        if (!autoUsable_)
            core::GameMode_EventManager::TriggerEvent(
                club::CEOMissionTriggerEvent(CEOMissions::TASK_PRE_MATCH_PLAY));
    }
    showUsableCommands();

    engine::Ref<Screen> self(this);
    if (autoResolveButton) {
        autoResolveButton->onClick.removeAllListeners();
        autoResolveButton->onClick.addListener([self] {
            if (self) self->onAutoResolve();
        });
    }
    if (playGameButton) {
        playGameButton->onClick.removeAllListeners();
        playGameButton->onClick.addListener([self] {
            if (self) self->onPlayGame();
        });
    }
}

void Screen::showUsableCommands() {
    // A command the story holds back says why; a tutorial step holds both (their presses would
    // be ignored).
    shownUnderTutorial_ = tutorialLocked();
    if (shownUnderTutorial_) {
        setUsable(autoResolveButton.get(), false, kTutorialLockReason);
        setUsable(playGameButton.get(), false, kTutorialLockReason);
        return;
    }
    setUsable(autoResolveButton.get(), autoUsable_, kAutoResolveLockReason);
    setUsable(playGameButton.get(), playUsable_, kPlayLockReason);
}

void Screen::update() {
    // The buttons are rewritten only when the tutorial state differs from the one they were last
    // drawn for.
    if (tutorialLocked() != shownUnderTutorial_) showUsableCommands();
}

// Only stores a set-up, without touching the buttons as setPrematch does. A null argument stands
// for the club's next league match; if there is none, the earlier matchData stays.
void Screen::SetMatchData(match::CEOMatchDataPtr _matchData) {
    if (_matchData) {
        matchData = std::move(_matchData);
        return;
    }
    if (auto next = DB::Ckyn_league_dataDAO::getMyNextMatch())
        matchData = std::make_shared<match::CEOMatchData>(next, match::CEOMatchType::LEAGUE_MATCH);
}

void Screen::onPlayGame() {
    if (turnedDownByTheTutorial(playGameButton.get())) return;
    // Cleared before the line-up below, which adds bonusPoints to the club's initiative.
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    // The set-up outlives this bar's close.
    match::CEOMatchDataPtr data = matchData;
    GameMode_GUIManager* manager = UI::Get();
    if (manager) {
        manager->DisableGUI(GUIType::CEO_PREMATCH);
        manager->DisableGUI(GUIType::CEO_PREMATCH_INFO);
    }

    if (completed(CEOMissions::MATCH_START)) {
        // The screen is shown before it is looked up and initialised.
        if (manager) manager->ShowGUI(GUIType::CEO_MATCH_BANS);
        toMatchSound();
        core::GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(true));
        if (auto* draft = screenOf<UICEOBanHeroes>(manager, GUIType::CEO_MATCH_BANS)) draft->Init();
        return;
    }

    FirstMatchLineUp lineUp = firstMatchLineUp(data.get());
    if (manager) manager->ShowGUI(GUIType::CEO_TUTORIAL_MATCH);
    toMatchSound();
    if (auto* tutorial = screenOf<UICEOTutorialMatch>(manager, GUIType::CEO_TUTORIAL_MATCH))
        tutorial->Init(lineUp.myGamers, lineUp.myHeroes, lineUp.rivalGamers, lineUp.rivalHeroes,
                       lineUp.myInitiative, lineUp.rivalInitiative);
}

FirstMatchLineUp Screen::firstMatchLineUp(const match::CEOMatchData* data) {
    FirstMatchLineUp out;
    out.myGamers = startersByPosition(data ? data->myTeam : nullptr);
    out.rivalGamers = startersByPosition(data ? data->rivalTeam : nullptr);
    out.myInitiative = initiativeOf(data ? data->myTeam : nullptr) +
                       club::CEOState_PlayMatch::bonusPoints.Iniciative;
    out.rivalInitiative = initiativeOf(data ? data->rivalTeam : nullptr);

    // Bans come first, because the picks of both teams are drawn from the heroes the bans leave
    // over. The line-ups must be ready by then as well, as calculePicks takes them.
    match::MatchHeroesSetup bans =
        match::KYNMatchSimulator::calculeBans(match::KYNMatchSimulator::catalogHeroes());
    match::MatchHeroesSetup picks =
        match::KYNMatchSimulator::calculePicks(bans.remainingHeroes, out.myGamers, out.rivalGamers);
    out.myHeroes = picksByPosition(out.myGamers, picks.myHeroPicks);
    out.rivalHeroes = picksByPosition(out.rivalGamers, picks.rivalHeroPicks);
    return out;
}

void Screen::onAutoResolve() {
    if (turnedDownByTheTutorial(autoResolveButton.get())) return;
    // Closes nothing: the pre-match screen and this bar stay open beneath, ready for when
    // auto-resolve is closed without playing.
    base::port<PrematchAutoresolvePort>().openAutoresolve(matchData);
}

}  // namespace ui
