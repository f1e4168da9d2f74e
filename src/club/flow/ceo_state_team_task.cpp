/*
 * Drives two controller states: one asks whether there is time for the task and shows it, the
 * other gives it to the team, counts down in real time and shows the result. Both take the task
 * row from the event handed to InjectValues and keep it in teamTaskDB, so that call has to come
 * before OnEnter. A close click ends either state through stopTask. The game clock is advanced in
 * the second state's OnExit, not when the countdown ends.
 */
#include "club/flow/ceo_state_team_task.h"

#include <memory>

#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/club_event_hooks.h"
#include "club/flow/ceo_state_team_train.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/team_building_area_port.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/team_task_events.h"
#include "core/events/screen_events.h"
#include "core/screens/team_requests.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace club {
namespace {

const char* const kTimeWarning = "NECESITAMOS UN TIME CORRECTO!!!!";

using core::is;

void sendToAllMembers(const core::BaseEventPtr& e) {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->SendEventToAllTeamMembers(e);
}

bool isTeamBuilding(const DB::CCeo_List_Team_TasksPtr& task) {
    return task && task->id == std::string("team_team_building");
}

}  // namespace

// Another kind of event leaves the row from an earlier visit in place, since Reset does not clear
// it either.
void CEOState_TeamTaskInfo::InjectValues(const core::BaseEventPtr& e) {
    if (is<ScreenTeamTaskInfoEvent>(e))
        teamTaskDB = static_cast<ScreenTeamTaskInfoEvent&>(*e).teamTask;
}

void CEOState_TeamTaskInfo::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(false);
    engine::Log::warning(kTimeWarning);
    // Asks for the 120 minutes of the task that follows, so a refusal comes before the screen
    // opens. A state without a controller counts as refused.
    if (controller && controller->CanExecuteAction(CEOState_TeamTask::kTaskMinutes)) {
        lockCamera();
        core::screens().open(core::TeamTaskInfoRequest{teamTaskDB});
    } else {
        GameMode_CEO::OnCanNotExecuteTask();
        stopTask();
    }
}

void CEOState_TeamTaskInfo::ManageEvent(const core::BaseEventPtr& e) {
    // The training goes straight to the members; this state stays active until the close click.
    if (is<CEOTrainTacticSelectedEvent>(e))
        CEOState_TeamTrain::sendTrainingToMembers(static_cast<CEOTrainTacticSelectedEvent&>(*e));
    if (is<core::ClickedCloseEvent>(e)) stopTask();
}

void CEOState_TeamTaskInfo::OnExit() {
    CEOState_Base::OnExit();
    core::screens().close(ui::GUIType::CEO_TEAM_TRAINING);
    core::screens().close(ui::GUIType::CEO_TEAMTASK);
    unlockCamera();
}

// Dropping timeCounting keeps a later OnUpdate from showing a result for an abandoned countdown;
// realTimeCount can stay, as OnEnter sets it again.
void CEOState_TeamTask::Reset() {
    setLocked(false);
    timeCounting = false;
    BlocksPopUps = false;
}

void CEOState_TeamTask::InjectValues(const core::BaseEventPtr& e) {
    if (is<TeamTaskEvent>(e)) teamTaskDB = static_cast<TeamTaskEvent&>(*e).teamTask;
}

void CEOState_TeamTask::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    core::screens().close(ui::GUIType::HUD_CEO);
    engine::Log::warning(kTimeWarning);
    if (isTeamBuilding(teamTaskDB)) base::port<TeamBuildingAreaPort>().ChangeteamBuildingType();
    sendToAllMembers(std::make_shared<house::TMTeamTaskEvent>(teamTaskDB));
    realTimeCount = kRealSeconds;
    timeCounting = true;
    core::screens().open(ui::GUIType::CEO_TIME_LAPSE);
}

void CEOState_TeamTask::OnUpdate(float dt) {
    if (!timeCounting) return;
    realTimeCount -= dt;
    // With updates of 0.5 s, the 3 s run out on the sixth. The flag falls before ShowResult, so
    // the result and its finance movement come once per entry.
    if (realTimeCount <= 0.0f) {
        timeCounting = false;
        ShowResult();
    }
}

void CEOState_TeamTask::ShowResult() {
    // Posted with an amount of 0 and the task's id, or an empty id without a task. Leaving before
    // the countdown ends posts nothing.
    if (event_hooks::salariesUnlocked())
        if (GameMode_Finances* finances = GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(FinancesType::TeamTask, 0.0f,
                                                 teamTaskDB ? std::string(teamTaskDB->id) : "",
                                                 false, false);
    sendToAllMembers(std::make_shared<house::TMStopTeamTaskEvent>());
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    core::screens().open(core::TeamTaskResultRequest{teamTaskDB});
}

void CEOState_TeamTask::ManageEvent(const core::BaseEventPtr& e) {
    if (is<core::ClickedCloseEvent>(e)) stopTask();
}

void CEOState_TeamTask::OnExit() {
    CEOState_Base::OnExit();
    // The full 120 minutes are added however far the countdown got.
    if (core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->AddMinutesHard(kTaskMinutes, false);
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    core::screens().close(ui::GUIType::CEO_TEAMTASK);
    core::screens().close(ui::GUIType::CEO_TEAMTASK_RESULT);
    unlockCamera();
}

}  // namespace club
