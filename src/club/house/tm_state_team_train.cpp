/*
 * Seats a member at his own computer for a tactic training and records it when he is stopped.
 * InjectValues stores the hero and tactic, OnEnter locks the state, starts a short delayed routine
 * for the sitting pose and warps him, and a stop event leads to StopTeamTraining. In this class
 * the recording happens there alone.
 */
#include "club/house/tm_state_team_train.h"

#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_presence_ports.h"
#include "club/house/plain_props.h"
#include "club/house/team_task_events.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/stats_change_log.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace house {

namespace {

// The member still trains when the delay is over: a stop in between leaves him standing.
engine::Routine sitDownAtComputer(engine::Ref<CEOTeamMember> member) {
    // The test after the wait is by state name, so a member who left and came back to training
    // within the delay passes too.
    co_await engine::seconds(TMState_TeamTrain::kSitDownDelay);
    CEOTeamMember* trainee = member.get();
    if (trainee && trainee->GetCurrentStateName() == TMState_TeamTrain::Name)
        memberHands().ForcePlayState(*trainee, "PC_Idle");
}

}  // namespace

void TMState_TeamTrain::InjectValues(const core::BaseEventPtr& e) {
    if (auto* order = dynamic_cast<const TMTrainTacticEvent*>(e.get())) {
        hero = order->hero;
        tactic = order->tactic;
    }
}

void TMState_TeamTrain::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    CEOTeamMember* member = teamMember();
    if (!member) return;
    club::GameMode_CEO* mode = core::GMCEO::Get();
    GamePropPC_CEO* computer = mode ? mode->GetPC(member->TeamMemberIndex()) : nullptr;
    member->DetachMobile();
    member->startRoutine(sitDownAtComputer(engine::Ref<CEOTeamMember>(member)));
    // Without a computer he stays where he is, but the training still starts and the sitting pose
    // still follows.
    if (computer && computer->StartAction)
        member->WarpTo(&computer->StartAction->transform());
    else
        engine::Log::warning("TeamTrain: no computer for member " +
                             std::to_string(member->TeamMemberIndex()));
    started = true;
}

void TMState_TeamTrain::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    setLocked(true);
}

void TMState_TeamTrain::Reset() {
    setLocked(false);
}

void TMState_TeamTrain::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) StopTeamTraining();
}

void TMState_TeamTrain::StopTeamTraining() {
    // The lock goes first so that the request for the idle area is not refused. Only the tactic is
    // required for the record; a missing hero is passed on as null.
    setLocked(false);
    CEOTeamMember* member = teamMember();
    if (member && tactic)
        DB::CCeo_Stats_Change_LogDAO::saveTacticTrain(*tactic, hero.get(), *member);
    else if (member)
        engine::Log::warning("TeamTrain: a training without a tactic is not recorded");
    GoToIdleArea();
}

}  // namespace house
