/*
 * Decides on every entry whether something pending takes the player away from the hub or the clock
 * may run. OnEnter first settles the house intro, then leadAway walks a fixed list of checks and
 * stops at the first that leads away, so their order is their priority. Only when none does are
 * scene loads listened for and the time started; OnExit undoes both. Work reaches the hub through
 * shared fields set elsewhere, such as afterMatchLeagueId, the pending news id and the market's
 * negotiation flags.
 */
#include "club/flow/ceo_state_idle.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_timer.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loaded_event.h"
#include "core/screens/sponsor_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "engine/core/log.h"
#include "league/kyn_news_generator.h"

namespace club {
namespace {

// Null when there is no manager game mode, so callers test the result before using it.
core::GameMode_CameraManager* houseCameras() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->CameraManager() : nullptr;
}

// In days, compared strictly: at time 12.0 a match dated 12.4 is ready, one dated 12.5 is not yet.
constexpr float kMatchReadyDays = 0.5f;

void triggerMission(DB::CEOMissions mission) {
    core::GameMode_EventManager::TriggerEvent(CEOMissionTriggerEvent(mission));
}

// Without a history object no mission counts as running.
bool inProgress(DB::CEOMissions mission) {
    GameMode_CEOHistory* story = GameMode_CEOHistory::Get();
    return story && story->isInProgress(mission);
}

// The mission trigger after a match, when the story has reached it: true when it fired (the
// entry stops there), false when the entry goes on. A mission already running is not started
// again: nothing would bring the hub back and its clock would stay stopped.
bool triggerAfterMatch(DB::CEOMissions reached, DB::CEOMissions next) {
    // An example: with `reached` completed and `next` neither completed nor running, `next` fires;
    // a second call while it runs returns false.
    if (!GameMode_CEOHistory::isMissionCompleted(reached) ||
        GameMode_CEOHistory::isMissionCompleted(next) || inProgress(next))
        return false;
    triggerMission(next);
    return true;
}

}  // namespace

// The event manager holds this object's pointer while the state listens, so a state destroyed
// without OnExit must still unregister. It does nothing when the state is not listening.
CEOState_Idle::~CEOState_Idle() {
    listenToSceneLoaded(false);
}

// A league match decides alone: the friendly is looked at only when there is no next league match,
// so a friendly 0.2 days away is not reported while a league match is 3 days off. A date already
// past gives a negative difference and counts as ready.
bool CEOState_Idle::checkTeamMatchReady() {
    GameMode_CEOTimer* timer = GameMode_CEOTimer::Get();
    if (!timer || timer->getCurrentTimerTask() != CEOTimerTask::TeamPlayMatch) return false;
    if (!core::ScheduleManager::Instance) return false;
    float now = core::ScheduleManager::Instance->GetTime();
    if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch())
        return match->date - now < kMatchReadyDays;
    if (auto friendly = DB::Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch())
        return friendly->date - now < kMatchReadyDays;
    return false;
}

bool CEOState_Idle::checkSponsorEventReady() {
    return DB::CCeo_Sponsor_EventDAO::isSponsorEventRightNow();
}

// Runs in three stages: start the intro, hand the house over once it has ended, then act as the
// hub. The early returns come before the base entry and the listener, so an entry during the intro
// neither runs the checks nor starts the clock.
void CEOState_Idle::OnEnter() {
    if (PlayerControllerCEO::m_showIntroHouse) {
        GameMode_CEOHistory* story = GameMode_CEOHistory::Get();
        if (story && story->mostrarIntroHouse) {
            core::GameMode_CameraManager* cameras = houseCameras();
            bool introPlays = cameras && cameras->StartIntroHouseCamera();
            // Both flags are cleared before the return below; otherwise the entry that follows the
            // intro would start it again.
            PlayerControllerCEO::m_showIntroHouse = false;
            story->mostrarIntroHouse = false;
            // The intro's end brings the manager back here; without an intro it is over now.
            if (introPlays) return;
            PlayerControllerCEO::m_IntroHouseEnd = true;
        }
    }
    // Back here while the intro still flies (a screen closed over it): the intro's end brings
    // the manager back, and only then is the house handed over.
    core::GameMode_CameraManager* introCameras = houseCameras();
    if (!PlayerControllerCEO::m_IntroHouseEnd && introCameras && introCameras->IntroHouseStarted())
        return;
    // The end flag is used up here, so the preparation runs once after the intro and not on each
    // later entry.
    if (PlayerControllerCEO::m_IntroHouseEnd) {
        if (GameMode_CEO* mode = core::GMCEO::Get()) mode->PrepareGameAfterCreation();
        PlayerControllerCEO::m_IntroHouseEnd = false;
    }
    if (core::GameMode_CameraManager* cameras = houseCameras()) cameras->DestroyIntroHouseCamera();
    CEOState_Base::OnEnter();
    core::screens().open(ui::GUIType::CEO_3DTASKS);
    if (leadAway()) return;

    // Reached only when the hub keeps the player. Listening before leadAway would let a scene load
    // start the clock although something pending has taken over.
    listenToSceneLoaded(true);
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    // If the game is not loaded yet the clock is left alone here, and OnSceneLoaded starts it once
    // the scene event arrives.
    if (mode && mode->GameLoaded() && core::ScheduleManager::Instance)
        core::GameMode_EventManager::TriggerEvent(
            core::TimeStartEvent(core::ScheduleManager::Instance->TickTimeInMinutesPublic));
}

// A true result tells OnEnter to leave the clock stopped. Not every step ends the walk: the weekly
// event, the second special character mission and news that cannot be shown are dealt with, and
// the checks below them still run.
bool CEOState_Idle::leadAway() {
    using Special = GameMode_CEO::CEOPendingSpecialState;
    Special special = GameMode_CEO::getPendingSpecialState();
    if (special == Special::LeagueStart) {
        sendToController(std::make_shared<CEOShowStartSeasonEvent>());
        return true;
    }
    if (special == Special::LeagueEnd) {
        sendToController(std::make_shared<CEOShowEndSeasonEvent>());
        return true;
    }
    // A due match stops the clock and bars saving before the entry ends; no event goes to the
    // controller from here.
    if (checkTeamMatchReady()) {
        core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
        if (controller) controller->setGameSaveable(false);
        return true;
    }
    // Placed after the match check, so a due match puts the weekly event off to a later entry.
    weeklyEvents().processDueWeeklyEvent();
    if (checkSponsorEventReady()) {
        core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
        core::screens().open(core::SponsorEventStartRequest{});
        return true;
    }
    // Triggers without returning. The two tests on the second mission keep it from being triggered
    // again on later entries while it runs or once it is completed.
    if (GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_SPECIAL_CHARACTER_1) &&
        !inProgress(DB::CEOMissions::TASK_SPECIAL_CHARACTER_2) &&
        !GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_SPECIAL_CHARACTER_2))
        triggerMission(DB::CEOMissions::TASK_SPECIAL_CHARACTER_2);
    // Comes after the match and sponsor checks, so either of those is met first even when the game
    // is already lost.
    if (GameMode_CEO::IsGameOver()) {
        sendToController(std::make_shared<CEOForceGameOverScreenEvent>());
        return true;
    }
    // A tip set aside for another screen shows again.
    if (CEOTutorialManager::resumeWaiting()) return true;
    // One alert is taken per entry; others in the queue wait for the next return to the hub. The
    // result text that CEOState_Negotiation queues on the controller is picked up here.
    pendingAlertEvent = controller ? controller->GetPendingAlertText() : nullptr;
    if (pendingAlertEvent) {
        sendToController(pendingAlertEvent);
        return true;
    }
    // The mark is cleared before the missions are tested, so a match is followed up once, whether
    // or not a mission fires. With league id 7 the mark becomes 0, and the story match test below
    // then fails as well.
    if (afterMatchLeagueId >= 1) {
        afterMatchLeagueId = 0;
        if (triggerAfterMatch(DB::CEOMissions::TASK_BAN_PLAYER,
                              DB::CEOMissions::TASK_OPEN_PLAYER_HEROES))
            return true;
    }
    if (afterMatchLeagueId == -1) {
        afterMatchLeagueId = 0;
        if (triggerAfterMatch(DB::CEOMissions::TASK_SCOUTING_3, DB::CEOMissions::TASK_OPEN_PLAYER))
            return true;
    }
    // Holds for as long as the mission runs: every entry that gets this far opens the invitation
    // again, and the checks below wait until the mission is over.
    if (inProgress(DB::CEOMissions::GO_TO_TOURNAMENT)) {
        sendToController(
            std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_HISTORY_INVITATION_LEAGUE));
        return true;
    }
    if (league::KYNNewsGenerator::CEOPendingNewsId != 0) {
        if (core::screens().canShow(ui::GUIType::CEO_NEWS_POPUP)) {
            sendToController(std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_NEWS_POPUP));
            return true;
        }
        // Only the pop-up consumes the item: one that cannot show it would bring the hub back
        // to it on every entry.
        engine::Log::warning("The news pop-up cannot show news " +
                             std::to_string(league::KYNNewsGenerator::CEOPendingNewsId) +
                             ": it is let go");
        // Cleared after the warning, which still needs the id for its text. The walk then goes on
        // with the checks below.
        league::KYNNewsGenerator::CEOPendingNewsId = 0;
    }
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    if (market && market->hasAnyNegotiationToday()) {
        sendToController(std::make_shared<CEOPeopleWaitingOutsideEvent>(
            core::CEOPeopleWaitingType::NEGOTIATION));
        return true;
    }
    if (core::GameMode_DataManager* data = core::DM::Get()) {
        core::CEOPeopleWaitingType waiting = data->getPeopleWaitingType();
        if (waiting != core::CEOPeopleWaitingType::NONE) {
            sendToController(std::make_shared<CEOPeopleWaitingOutsideEvent>(waiting));
            return true;
        }
    }
    return leadToNegotiation();
}

// Follows up what the market left behind, in up to two entries. A successful offer first shows an
// alert, whose answer sets isNegotiationMinigamePending; the next entry finds that flag and opens
// the negotiation. Each flag is cleared before it is acted on, so one outcome leads away once.
bool CEOState_Idle::leadToNegotiation() {
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    if (!market) return false;
    const int gamerId = market->pendingNegotiationIdGamer;
    if (market->isNegotiationMinigamePending) {
        market->isNegotiationMinigamePending = false;
        // Opens the negotiation with the pending gamer, as the door's negotiate option does.
        auto negotiation = std::make_shared<CEONegotiationEvent>(gamerId, false);
        // The event carries the gamer and false for renewing, the two values
        // CEOState_Negotiation::InjectValues takes over.
        if (controller && controller->stateMachine())
            controller->stateMachine()->ChangeState(
                CEOState_Negotiation::Name, core::StateChangeReason::ACTION, true, negotiation);
        return true;
    }
    if (!market->isPendingNegotiationAlert) return false;
    market->isPendingNegotiationAlert = false;
    if (market->isPendingNegotiationAlertSuccess) {
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
        std::string desc = core::LocaleManager::getLiteral(
            "ceo_offer_success_desc",
            {{"pro_player_npc", gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : ""}});
        // The alert state returns to the hub itself once answered, and the hub then opens the
        // negotiation; returning here as well would enter the hub twice.
        sendToController(
            std::make_shared<CEOShowAlertEvent>("ceo_offer_success_title", desc, false, [](bool) {
                // Runs when the alert is answered, whatever the answer. The market is looked up
                // again because the pointer held above may be out of date by then.
                if (GameMode_CEOMarket* current = GameMode_CEOMarket::Get())
                    current->isNegotiationMinigamePending = true;
            }));
        return true;
    }
    // The offer failed: the market is told at once and no alert is opened here. The true result
    // still keeps OnEnter from starting the clock.
    stopTask();
    market->PlayerEndNegotiation_Fail(gamerId);
    return true;
}

// Can also follow an entry that returned early; taking the listener off then does nothing. Left
// registered, it would start the clock on a scene load under another state.
void CEOState_Idle::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::PAUSE);
    listenToSceneLoaded(false);
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
}

void CEOState_Idle::ManageEvent(const core::BaseEventPtr& e) {
    // The exact type is compared, so an event of a class derived from ClickedCloseEvent is
    // ignored. The null test must come first, since typeid on a dereferenced null pointer throws.
    if (!e || typeid(*e) != typeid(core::ClickedCloseEvent)) return;
    stopTask();
    core::screens().close(ui::GUIType::PAUSE);
}

// Takes the tick length from the balance data, whereas OnEnter uses the schedule's own.
void CEOState_Idle::OnSceneLoaded(core::SceneLoadedEvent&) {
    core::GameMode_EventManager::TriggerEvent(
        core::TimeStartEvent(DB::DAO::Ceo_GameBalance->gb_time_step.value()));
}

// The flag keeps registering and unregistering in pairs: asking twice for the same state changes
// nothing, so OnExit followed by the destructor removes the listener once.
void CEOState_Idle::listenToSceneLoaded(bool listen) {
    if (listen == listening_) return;
    if (listen)
        core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
            this, &CEOState_Idle::OnSceneLoaded);
    else
        core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
            this, &CEOState_Idle::OnSceneLoaded);
    listening_ = listen;
}

}  // namespace club
