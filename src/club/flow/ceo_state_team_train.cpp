/*
 * Runs a tactic training as a timed state: InjectValues stores the selection, OnEnter sends it to
 * the members and starts the countdown, OnUpdate ends it and ShowResult stops the members and
 * opens the result. The length and the clock jump come from CEOState_TeamTask, so changing them
 * there changes both states. The sending is a static helper because the task information state
 * uses it too, without entering this one.
 */
#include "club/flow/ceo_state_team_train.h"

#include <memory>
#include <typeinfo>

#include "base/house/staff_events.h"
#include "club/flow/ceo_state_team_task.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/team_task_events.h"
#include "core/events/screen_events.h"
#include "core/screens/team_requests.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"

namespace club {

void CEOState_TeamTrain::sendTrainingToMembers(const CEOTrainTacticSelectedEvent& selection) {
    // Members and heroes are paired by index, so a null member still uses up its place. With five
    // members and three heroes, members 0 to 2 train and 3 and 4 are skipped with a warning.
    for (size_t i = 0; i < selection.members.size(); ++i) {
        house::CEOTeamMember* member = selection.members[i];
        if (!member) continue;
        if (i >= selection.heroesSelected.size()) {
            engine::Log::warning("Tactic training without a hero for member " +
                                 std::to_string(member->GetId()));
            continue;
        }
        member->ManageEvent(std::make_shared<house::TMTrainTacticEvent>(
            selection.tacticQor, selection.heroesSelected[i]));
    }
}

void CEOState_TeamTrain::Reset() {
    setLocked(false);
    timeCounting = false;
    BlocksPopUps = false;
}

void CEOState_TeamTrain::InjectValues(const core::BaseEventPtr& e) {
    // The null test has to come first because typeid(*e) dereferences the event. The match is on
    // the exact type: an event derived from this one is ignored.
    if (!e || typeid(*e) != typeid(CEOTrainTacticSelectedEvent)) return;
    const auto& selection = static_cast<const CEOTrainTacticSelectedEvent&>(*e);
    tactic = selection.tacticQor;
    heroes = selection.heroesSelected;
    // These are plain pointers that the state does not own; the members must still exist when
    // OnEnter sends to them.
    members = selection.members;
}

void CEOState_TeamTrain::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    core::screens().close(ui::GUIType::HUD_CEO);
    sendTrainingToMembers(CEOTrainTacticSelectedEvent(tactic, heroes, members));
    realTimeCount = CEOState_TeamTask::kRealSeconds;
    timeCounting = true;
    core::screens().open(ui::GUIType::CEO_TIME_LAPSE);
}

void CEOState_TeamTrain::OnUpdate(float dt) {
    if (!timeCounting) return;
    realTimeCount -= dt;
    if (realTimeCount <= 0.0f) {
        // Cleared first so that later updates return early and the result opens once.
        timeCounting = false;
        ShowResult();
    }
}

void CEOState_TeamTrain::ShowResult() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
        team->SendEventToAllTeamMembers(std::make_shared<house::TMStopTeamTaskEvent>());
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    core::screens().open(core::TeamTrainingResultRequest{tactic});
}

void CEOState_TeamTrain::ManageEvent(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(core::ClickedCloseEvent)) stopTask();
}

void CEOState_TeamTrain::OnExit() {
    CEOState_Base::OnExit();
    engine::Log::warning("NECESITAMOS UN TIME CORRECTO!!!!");
    if (core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->AddMinutesHard(CEOState_TeamTask::kTaskMinutes, false);
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    core::screens().close(ui::GUIType::CEO_TEAM_TRAINING_RESULT);
    unlockCamera();
}

}  // namespace club
