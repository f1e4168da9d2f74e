/*
 * Counts down real seconds behind a time-lapse screen, then moves the game clock on by a full day.
 * What follows depends on the day reached: within the pre-season the state just stops, and once
 * the pre-season has ended it marks the season active and sends the controller the season start
 * event.
 */
#include "club/flow/ceo_state_preseason_skip_day.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/dayflow_requests.h"
#include "core/time/schedule_manager.h"
#include "data/league/seasons.h"

namespace club {

void CEOState_PreseasonSkipDay::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    float startTime = schedule ? schedule->GetTime() : 0.0f;
    timeCounting = true;
    realTimeCount = kRealSeconds;
    // Game time is counted in days, so startTime + 1.0f shows the same 24 hours that skipDay adds.
    core::screens().open(core::TaskTimeLapseRequest{kRealSeconds, startTime, startTime + 1.0f});
}

void CEOState_PreseasonSkipDay::OnUpdate(float dt) {
    if (!timeCounting) return;
    realTimeCount -= dt;
    if (realTimeCount > 0.0f) return;
    // Cleared before the skip so that later updates cannot skip a second day.
    timeCounting = false;
    skipDay();
}

void CEOState_PreseasonSkipDay::skipDay() {
    if (core::ScheduleManager* schedule = core::ScheduleManager::Instance.get())
        schedule->AddHoursHard(24, false);
    // Asked after the clock has moved, so the day just added counts.
    if (!DB::Ckyn_pre_season_dataDAO::IsPreSeasonEnded()) {
        stopTask();
        return;
    }
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setSeasonActive(true);
    unlockCamera();
    flowPort().defaultLocation();
    setLocked(false);
    sendToController(std::make_shared<CEOShowStartSeasonEvent>());
}

void CEOState_PreseasonSkipDay::OnExit() {
    setLocked(false);
    Reset();
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    DB::Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled();
    DB::Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled();
}

}  // namespace club
