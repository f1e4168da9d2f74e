/*
 * Holds a member in place for the night. On a normal entry the state is locked at once but counts
 * as started only when his own idle animation begins, which the animator listener reports; a
 * restored entry starts directly and needs no listener. The exit releases the lock and drops the
 * listener, and the finished flag marks that the release has been done.
 */
#include "club/house/tm_state_team_sleep.h"

#include "base/events/event_manager.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/team_task_events.h"

namespace house {

TMState_TeamSleep::~TMState_TeamSleep() {
    unregisterSleepHandler();
}

void TMState_TeamSleep::registerSleepHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_TeamSleep::OnAnimatorEvent);
}

void TMState_TeamSleep::unregisterSleepHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_TeamSleep::OnAnimatorEvent);
}

void TMState_TeamSleep::InjectValues(const core::BaseEventPtr& e) {
    if (auto* order = dynamic_cast<const TMTeamSleepEvent*>(e.get()))
        percentageFinalSleep = order->percentageFinalSleep;
}

void TMState_TeamSleep::OnEnter() {
    TMState_Base::OnEnter();
    // Cleared on each entry; left true from an earlier night, it would make OnExit skip the
    // release of the lock.
    finished = false;
    setLocked(true);
    if (CEOTeamMember* member = teamMember()) {
        member->DetachPCParts();
        member->DetachMobile();
    }
    registerSleepHandler();
}

void TMState_TeamSleep::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    finished = false;
    setLocked(true);
}

void TMState_TeamSleep::OnExit() {
    TMState_Base::OnExit();
    if (!finished) {
        setLocked(false);
        finished = true;
    }
    unregisterSleepHandler();
}

void TMState_TeamSleep::Reset() {
    setLocked(false);
    started = false;
}

void TMState_TeamSleep::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) GoToIdleArea();
}

void TMState_TeamSleep::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.animatorEventType != AnimatorEvent::AnimatorEventType::ENTER ||
        e.listenerType != AnimationListenerType::AnimationListenerIdle)
        return;
    // The event is broadcast, so another member's idle animation must not start this one's night.
    if (teamMember() && isOwnAnimatorEvent(e)) started = true;
}

}  // namespace house
