/*
 * Lets the player run the clock through the pre-season and watches each new day for a reason to
 * stop. OnEnter sets the time speed and either leads away or starts listening; from then on
 * OnInterSeasonTime starts and stops the clock, while OnNewDay looks for a negotiation or the
 * pre-season's end. The end goes to startSeason, directly or through a warning. OnExit puts the
 * speed, the listeners and the clock back.
 */
#include "club/flow/ceo_state_idle_inter_season.h"

#include <memory>

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/flow/flow_ports.h"
#include "club/flow/new_game_ports.h"
#include "club/flow/season_cycle_helpers.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/house/service_areas.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/hud_requests.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/league/seasons.h"
#include "league/careers/ceo_gamer_progression.h"

namespace club {
namespace {

// A borrowed pointer: Instance keeps the ownership, and the result is null when there is no
// schedule.
core::ScheduleManager* clock() {
    return core::ScheduleManager::Instance.get();
}

// The house camera glides to the office meeting area's camera anchor.
void moveCameraToMeetingArea() {
    GameMode_CEO* mode = core::GMCEO::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    house::GamePropMettingOffice_CEO* office = mode ? mode->GetMettingOfficeArea() : nullptr;
    if (cameras && office && office->getCameraAnchor())
        cameras->MoveManCameraTo(office->getCameraAnchor(), true);
}

bool negotiationToday() {
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    return market && market->hasAnyNegotiationToday();
}

}  // namespace

CEOState_IdleInterSeason::~CEOState_IdleInterSeason() {
    listen(false);
}

// The speed is set before the checks, so it is changed even on an entry that leads away at once;
// OnExit restores it in both cases. The camera lock and the listeners are only for an entry that
// stays.
void CEOState_IdleInterSeason::OnEnter() {
    CEOState_Base::OnEnter();
    moveCameraToMeetingArea();
    if (core::ScheduleManager* schedule = clock()) schedule->setTimeMultimplierInterSeason();
    if (leadAway()) return;
    lockCamera();
    listen(true);
}

// In order of priority: a lost game, a season end still to be shown, then a negotiation due today.
bool CEOState_IdleInterSeason::leadAway() {
    if (GameMode_CEO::IsGameOver()) {
        sendToController(std::make_shared<CEOForceGameOverScreenEvent>());
        return true;
    }
    // Does not lead away, and is triggered again on each entry until the mission is completed.
    if (!GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_PRESEASON_HUD))
        core::GameMode_EventManager::TriggerEvent(
            CEOMissionTriggerEvent(DB::CEOMissions::TASK_PRESEASON_HUD));
    core::GameMode_DataManager* data = core::DM::Get();
    if (data && data->isEndSeasonPending()) {
        sendToController(std::make_shared<CEOShowEndSeasonEvent>());
        return true;
    }
    if (negotiationToday()) {
        sendToController(std::make_shared<CEOPeopleWaitingOutsideEvent>(
            core::CEOPeopleWaitingType::NEGOTIATION));
        return true;
    }
    return false;
}

// Both listeners come and go together under one flag, so repeated calls with the same value do
// nothing and the destructor may follow OnExit.
void CEOState_IdleInterSeason::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using Bus = core::GameMode_EventManager;
    if (on) {
        Bus::AddListener<CEOInterSeasonTimeEvent>(this,
                                                  &CEOState_IdleInterSeason::OnInterSeasonTime);
        Bus::AddListener<core::TimeNewDayEvent>(this, &CEOState_IdleInterSeason::OnNewDay);
    } else {
        Bus::RemoveListener<CEOInterSeasonTimeEvent>(this,
                                                     &CEOState_IdleInterSeason::OnInterSeasonTime);
        Bus::RemoveListener<core::TimeNewDayEvent>(this, &CEOState_IdleInterSeason::OnNewDay);
    }
}

void CEOState_IdleInterSeason::ManageEvent(const core::BaseEventPtr& e) {
    if (season_cycle::is<core::ClickedCloseEvent>(e)) {
        stopTask();
        core::screens().close(ui::GUIType::PAUSE);
    } else if (season_cycle::is<core::StopTaskEvent>(e)) {
        // The refresh is sent through open, so it goes out only when the pre-season display is
        // already showing.
        if (core::screens().isOpen(ui::GUIType::HUD_CEO_INTERSEASON))
            core::screens().open(core::PreseasonHudRefreshRequest{});
    }
}

// The clock follows the player's button. Without a schedule the tick length falls back to 5
// minutes.
void CEOState_IdleInterSeason::OnInterSeasonTime(CEOInterSeasonTimeEvent& e) {
    countingTime = e.enableTime;
    if (countingTime) {
        core::ScheduleManager* schedule = clock();
        core::GameMode_EventManager::TriggerEvent(
            core::TimeStartEvent(schedule ? schedule->TickTimeInMinutesPublic : 5));
    } else {
        core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    }
}

// A negotiation goes before the end of the pre-season. Nothing is lost by that: the end is tested
// as a date reached or passed, so with an end date of 30 a new day at 29 waits, while one at 30 or
// at 32 starts the season.
void CEOState_IdleInterSeason::OnNewDay(core::TimeNewDayEvent&) {
    if (negotiationToday()) {
        sendToController(std::make_shared<CEOPeopleWaitingOutsideEvent>(
            core::CEOPeopleWaitingType::NEGOTIATION));
        return;
    }
    core::GameMode_DataManager* data = core::DM::Get();
    core::ScheduleManager* schedule = clock();
    if (!data || !schedule) return;
    // The pre-season is looked up with the current season as its edition; without a row for it the
    // day passes with no effect.
    auto preSeason = DB::DAO::kyn_pre_season_data->getByedition(data->getCurrentSeason());
    if (!preSeason || preSeason->end_date > schedule->GetTime()) return;
    // Stopped before either way on, so that no further new day arrives while the warning is open
    // and opens it a second time.
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    if (hasEnoughGamers()) {
        startSeason();
        return;
    }
    // The warning does not hold the season back: its callback ignores the answer and starts the
    // season. It captures nothing, so it does not depend on this state still being there.
    core::screens().open(
        core::AlertRequest{core::LocaleManager::getLiteral("_ceo_not_enough_gamers_season_title"),
                           core::LocaleManager::getLiteral("_ceo_not_enough_gamers_season_desc"),
                           false, [](bool) { startSeason(); }});
}

// The club's id comes from the player's history sheet, whose value is cut to a whole number.
bool CEOState_IdleInterSeason::hasEnoughGamers() {
    int club = DB::truncToInt(
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::mode_CEO_team_id)->Value);
    int staying = 0;
    // Only a value of exactly 1 is left out. Contracts of 1, 1, 2, 3, 3 and 4 years give 4
    // staying, which is not more than kFewestGamers, so the warning shows; one more with 2 years
    // gives 5 and passes.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(club))
        if (contract->years != 1) ++staying;
    return staying > kFewestGamers;
}

// Static, so the warning's callback can call it without a state object.
void CEOState_IdleInterSeason::startSeason() {
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setSeasonActive(true);
    league::CEOGamerProgression::Instance().UpdateAfterSeason();
    // Chosen before the scene is loaded, so that the cinematic scene finds its type already set.
    cinematicPort().setCinematicType(CEOCinematicType::PresentacionEquipo);
    core::SoundManager::Instance()->StopSound2D(
        assets::TSResources::Players::marvek_audio_fx_players_train().Path());
    core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS);
}

void CEOState_IdleInterSeason::OnExit() {
    Reset();
    // Undoes the pre-season speed set in OnEnter; without this the following state would keep
    // running at it.
    if (core::ScheduleManager* schedule = clock()) schedule->resetTimeMultiplier(1.0f);
    core::screens().close(ui::GUIType::PAUSE);
    listen(false);
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
}

}  // namespace club
