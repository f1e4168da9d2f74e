/*
 * Turns events into state changes of the member's state machine. ManageEvent looks up the event's
 * exact class in kRoutes and changes state through changeState, or lets routeTeamTask choose when
 * the route names no state. The event then goes on to the state machine, so the state entered by
 * the route is the one that can handle it. StoreSave comes last, after both steps.
 */
#include <typeindex>
#include <typeinfo>

#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "data/club/team_tasks.h"
#include "engine/core/log.h"

namespace house {

namespace {

// Where an order sends the member: the state, whether by force, and whether the new state is
// given the order before it enters.
struct Route {
    std::type_index event;
    // Null for a team task, whose state depends on what the member is doing; routeTeamTask picks
    // it.
    const char* state;
    bool forced;
    bool injected;
};

// In the order the classes are compared; the first exact match decides.
const Route kRoutes[] = {
    {typeid(TMIdleEvent), "Idle", false, false},
    {typeid(TMForceStopeEvent), "Idle", true, false},
    {typeid(TMIdleQueueStateEvent), "Idle", false, false},
    {typeid(TMTeamSleepEvent), "TeamSleep", true, true},
    {typeid(TMGoToEvent), "GoTo", false, true},
    {typeid(TMSleepEvent), "Sleep", false, false},
    {typeid(TMTrainTacticEvent), "TeamTrain", true, true},
    {typeid(TMFreeDayEvent), "FreeDay", true, true},
    {typeid(TMLeaveHomeEvent), "OutFromHome", true, true},
    {typeid(TMRelaxEvent), "Relax", true, true},
    {typeid(TMTeamTaskEvent), nullptr, true, true},
    {typeid(TMDisobeyEvent), "SpecialMoodDisobeing", true, true},
    {typeid(DB::TMStartDiscussionEvent), "Discussion", true, true},
    {typeid(TMMettingOfficeEvent), "OfficeMeeting", true, true},
    {typeid(TMPlayMatchEvent), "TeamPlayMatch", true, false},
    {typeid(TMTeamSponsorEventEvent), "TeamEvent", true, true},
    {typeid(TMStaffSpeechEvent), "StaffSpeech", true, true},
    {typeid(TMSofaEvent), "Sofa", false, true},
    {typeid(TMGetOutEvent), "GetOut", false, false},
};

// An event without a task matches no id, so the pointer is tested before it is read.
bool isTask(const TMTeamTaskEvent& e, const char* id) {
    return e.teamTask && e.teamTask->id.str() == id;
}

}  // namespace

void CEOTeamMember::changeState(const std::string& name, bool forced,
                                const core::BaseEventPtr& injected) {
    m_stateMachine->ChangeState(name, core::StateChangeReason::ACTION, forced, injected);
}

void CEOTeamMember::routeTeamTask(const core::BaseEventPtr& e) {
    const auto& task = static_cast<const TMTeamTaskEvent&>(*e);
    // Sleeping and eating come before the checks below, so they pull the member even out of Relax
    // or StaffSpeech.
    if (isTask(task, "team_sleep") || isTask(task, "team_eat")) {
        changeState("TeamTask", true, e);
        return;
    }
    std::string current = GetCurrentStateName();
    // Dropping the task here only skips the state change: ManageEvent still hands the event to the
    // current state and saves.
    if (current == "Relax" || current == "StaffSpeech") {
        engine::Log::info("Ignoro el teamtask porque estoy en relax");
        return;
    }
    // A member in a discussion or a special mood does not go to TeamTask; the task is injected
    // into the state for that situation instead.
    if (isInDiscussion())
        changeState("Discussion", true, e);
    else if (isInSpecialMoodState())
        changeState("SpecialMoodDisobeing", true, e);
    else
        changeState("TeamTask", true, e);
}

void CEOTeamMember::ManageEvent(const core::BaseEventPtr& e) {
    if (!e || !m_stateMachine) return;
    // The dynamic type is compared, so a class derived from a routed event does not match its
    // base's row.
    const std::type_index type = typeid(*e);
    for (const Route& route : kRoutes) {
        if (route.event != type) continue;
        // A queue order to a member already idle goes straight to the idle state.
        bool alreadyIdle = type == typeid(TMIdleQueueStateEvent) && GetCurrentStateName() == "Idle";
        if (!route.state)
            routeTeamTask(e);
        else if (!alreadyIdle)
            changeState(route.state, route.forced, route.injected ? e : nullptr);
        break;
    }
    // Reached for events with no row in the table too, such as TMStopTeamTaskEvent, which the
    // current state receives without a change of state here.
    m_stateMachine->ManageEvent(e);
    StoreSave();
}

}  // namespace house
