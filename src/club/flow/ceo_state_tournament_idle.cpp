/*
 * Acts as the resting state at the venue: entering opens the competition screen, either directly
 * or after the after-match cinematic, and events then lead to a match, out of the state or away
 * from the venue. The static lastMatchId carries the news of a played match into OnEnter, which
 * uses it up. Leaving the venue depends on the league data, which decides between the house and a
 * reload of the tournament scene. Event listeners are held from OnEnter to OnExit.
 */
#include "club/flow/ceo_state_tournament_idle.h"

#include <memory>

#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_tournament.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "core/screens/match_requests.h"
#include "data/club/ceo_history_events.h"
#include "data/league/competitions.h"

namespace club {
namespace {

using core::is;

void openCompetition(int tab) {
    core::ScreenService& screens = core::screens();
    // A screen that is already open keeps the tab it shows; the requested one is ignored.
    if (screens.isOpen(ui::GUIType::CEO_COMPETITION_HUD)) return;
    screens.open(core::CompetitionVenueRequest{tab});
}

}  // namespace

CEOState_TournamentIdle::~CEOState_TournamentIdle() {
    // The listeners are registered with this object's address, so they must be gone before it is
    // destroyed, even if OnExit did not run.
    listen(false);
}

void CEOState_TournamentIdle::Reset() {
    setLocked(false);
    BlocksPopUps = false;
}

void CEOState_TournamentIdle::listen(bool on) {
    // Makes repeated calls harmless: OnExit followed by the destructor removes the listeners once.
    if (on == listening_) return;
    using Events = core::GameMode_EventManager;
    if (on) {
        Events::AddListener<core::SceneLoadedEvent>(this,
                                                    &CEOState_TournamentIdle::OnSceneLoadedEvent);
        Events::AddListener<core::DisableScreenEvent>(this,
                                                      &CEOState_TournamentIdle::OnCloseScreenEvent);
    } else {
        Events::RemoveListener<core::SceneLoadedEvent>(
            this, &CEOState_TournamentIdle::OnSceneLoadedEvent);
        Events::RemoveListener<core::DisableScreenEvent>(
            this, &CEOState_TournamentIdle::OnCloseScreenEvent);
    }
    listening_ = on;
}

void CEOState_TournamentIdle::OnEnter() {
    CEOState_Base::OnEnter();
    // Only the sign matters here: -1 means an ordinary arrival on tab 0, while 0 or more means a
    // match was just played and leads to tab 1.
    if (lastMatchId < 0) {
        if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
            team->SendEventToAllTeamMembers(std::make_shared<house::TMStopTeamTaskEvent>());
        openCompetition(0);
    } else {
        // Reset at once so that the next entry counts as an ordinary arrival and does not replay
        // the cinematic.
        lastMatchId = -1;
        if (GameMode_CEOTournament* venue = core::GMCEOTournament::Get())
            venue->PlayCinematic(
                GameMode_CEOTournament::CEOTournamentCinematicType::CinematicAfterMatch,
                [] { openCompetition(1); });
        else
            openCompetition(1);
    }
    listen(true);
}

void CEOState_TournamentIdle::ManageEvent(const core::BaseEventPtr& e) {
    if (is<core::ClickedCloseEvent>(e)) {
        stopTask();
        core::screens().close(ui::GUIType::PAUSE);
    } else if (is<CEOPlayMatchEvent>(e)) {
        // The event travels on as the new state's input, so the match details it carries are not
        // unpacked here.
        if (controller)
            controller->stateMachine()->ChangeState("CEO_PlayMatchTournament",
                                                    core::StateChangeReason::ACTION, false, e);
    } else if (is<CEOLeaveTournamentEvent>(e)) {
        leaveTournament();
    }
}

void CEOState_TournamentIdle::leaveTournament() {
    // Going home is tested first and wins if both conditions hold. If neither does, the request
    // has no effect and the manager stays at the venue.
    if (DB::Ckyn_league_dataDAO::hasToGoHome()) {
        GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
        if (history && history->isInProgress(DB::CEOMissions::GO_TO_TOURNAMENT)) {
            CEOHistoryActionEvent action(DB::CEOMissionObjective::EVENT_GO_TOURNAMENT, 1, true,
                                         false);
            core::GameMode_EventManager::TriggerEvent(action);
        }
        // The competition id is cleared before the house scene is requested, so the house does not
        // load with this tournament still current.
        if (core::GameMode_DataManager* data = core::DM::Get()) data->clearCurrentCompetitionId();
        core::SceneLoader::LoadCEOHouse();
    } else if (DB::Ckyn_league_dataDAO::hasFinishedCompetitionPart()) {
        // The next competition has to be made current before the tournament scene is loaded again.
        DB::Ckyn_league_dataDAO::setCurrentCompetition();
        core::SceneLoader::LoadScene(core::SceneType::CEO_TOURNAMENT, false);
    }
}

void CEOState_TournamentIdle::OnExit() {
    CEOState_Base::OnExit();
    core::screens().close(ui::GUIType::PAUSE);
    core::screens().close(ui::GUIType::CEO_COMPETITION_HUD);
    listen(false);
}

}  // namespace club
