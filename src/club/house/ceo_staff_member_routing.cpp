#include <typeindex>
#include <typeinfo>

#include "club/house/ceo_staff_member.h"
#include "club/house/member_events.h"
#include "club/house/staff_speech_event.h"
#include "club/house/staff_state_goto.h"
#include "club/house/staff_state_idle.h"
#include "club/house/staff_state_out_from_home.h"
#include "club/house/staff_state_speech.h"
#include "club/house/staff_state_team_sleep.h"
#include "club/house/staff_state_working_idle.h"
#include "club/house/team_task_events.h"
#include "data/club/team_tasks.h"

namespace house {

namespace {

// Where an order sends the staff member: the state, whether by force, and whether the new state
// is given the order before it enters.
struct Route {
    std::type_index event;
    const char* state;
    bool forced;
    bool injected;
};

// The idle queue order and the team task are decided apart; every other class changes nothing.
const Route kRoutes[] = {
    {typeid(TMIdleEvent), SMState_Idle::Name, false, false},
    {typeid(TMStaffWorkingIdleEvent), SMState_WorkingIdle::Name, true, false},
    {typeid(TMForceStopeEvent), SMState_Idle::Name, true, false},
    {typeid(TMGoToEvent), SMState_GoTo::Name, false, true},
    {typeid(SMSpeechEvent), SMState_Speech::Name, true, true},
    {typeid(TMLeaveHomeEvent), SMState_OutFromHome::Name, true, true},
};

}  // namespace

void CEOStaffMember::changeState(const std::string& name, bool forced,
                                 const core::BaseEventPtr& injected) {
    m_stateMachine->ChangeState(name, core::StateChangeReason::ACTION, forced, injected);
}

void CEOStaffMember::ManageEvent(const core::BaseEventPtr& e) {
    if (!e || !m_stateMachine) return;
    const std::type_index type = typeid(*e);
    if (type == typeid(TMIdleQueueStateEvent)) {
        // Idle keeps the queue order as its pending event either way.
        if (GetCurrentStateName() != SMState_Idle::Name)
            changeState(SMState_Idle::Name, true, nullptr);
    } else if (type == typeid(TMTeamTaskEvent)) {
        const auto& task = static_cast<const TMTeamTaskEvent&>(*e);
        bool eating = task.teamTask && task.teamTask->id.str() == "team_eat";
        // After the night the meal sends the staff member back to work.
        bool afterNight = m_stateMachine->previousStateName() == SMState_TeamSleep::Name;
        changeState(eating && !afterNight ? SMState_TeamSleep::Name : SMState_WorkingIdle::Name,
                    true, nullptr);
    } else {
        for (const Route& route : kRoutes) {
            if (route.event != type) continue;
            changeState(route.state, route.forced, route.injected ? e : nullptr);
            break;
        }
    }
    m_stateMachine->ManageEvent(e);
    StoreSave();
}

}  // namespace house
