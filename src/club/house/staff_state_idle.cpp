/*
 * Asks the body to go idle on entry and waits for the owner's idle animator event, which lifts the
 * lock and releases the queued order. ManageEvent only stores that order, so nothing is handed on
 * before the animation begins.
 */
#include "club/house/staff_state_idle.h"

#include "club/house/ceo_staff_member.h"
#include "club/house/member_task_ports.h"
#include "engine/core/log.h"

namespace house {

void SMState_Idle::OnEnter() {
    setLocked(true);
    hasArrived = false;
    if (CEOStaffMember* staff = staffMember()) memberTaskBody().ToIdle(*staff);
    listenToAnimator();
}

void SMState_Idle::OnEnterDirect() {
    SMState_Base::OnEnterDirect();
    if (CEOStaffMember* staff = staffMember()) memberTaskBody().ToIdle(*staff);
    pendingQueueEvent.reset();
    setLocked(false);
    listenToAnimator();
}

void SMState_Idle::OnExit() {
    // The base exit calls this class's Reset, so an order still pending is dropped and cannot
    // surface on a later visit.
    SMState_Base::OnExit();
    stopListeningToAnimator();
}

void SMState_Idle::Reset() {
    pendingQueueEvent.reset();
}

void SMState_Idle::ManageEvent(const core::BaseEventPtr& e) {
    SMState_Base::ManageEvent(e);
    if (auto queued = std::dynamic_pointer_cast<TMIdleQueueStateEvent>(e))
        pendingQueueEvent = queued;
}

void SMState_Idle::OnOwnAnimatorEvent(AnimatorEvent& e) {
    if (!is(e, AnimatorEvent::AnimatorEventType::ENTER,
            AnimationListenerType::AnimationListenerIdle))
        return;
    // The lock comes off before the order goes out, so the staff member handles it with this state
    // already unlocked.
    setLocked(false);
    ResolvePendingEvent();
    started = true;
}

void SMState_Idle::ResolvePendingEvent() {
    if (!pendingQueueEvent) return;
    engine::Log::info("RESOLVING PENDING EVENT on SMState_Idle!");
    core::BaseEventPtr order = pendingQueueEvent->pendingEvent;
    pendingQueueEvent.reset();
    CEOStaffMember* staff = staffMember();
    if (staff && order) staff->ManageEvent(order);
}

}  // namespace house
