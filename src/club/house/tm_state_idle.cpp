/*
 * Keeps a member at rest and passes on an order queued for him. ManageEvent stores it in
 * pendingQueueEvent, and ResolvePendingevent sends it on at the start of the idle animation or at
 * the next clock tick, whichever comes first. Both release the lock before the hand-over.
 */
#include "club/house/tm_state_idle.h"

#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"
#include "data/ports/club_house_port.h"

namespace house {

using core::GameMode_EventManager;

TMState_Idle::~TMState_Idle() {
    unregisterIdleHandler();
}

void TMState_Idle::registerIdleHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &TMState_Idle::OnAnimatorEvent);
}

void TMState_Idle::unregisterIdleHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Idle::OnAnimatorEvent);
}

void TMState_Idle::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    CEOTeamMember* member = teamMember();
    if (!member) return;
    memberTaskBody().ToIdle(*member);
    registerIdleHandler();
}

void TMState_Idle::OnEnterDirect() {
    // The base entry is called by name to pass over the lock in this class's OnEnter; no idle
    // animation is waited for.
    TMState_Base::OnEnter();
    started = true;
    if (CEOTeamMember* member = teamMember()) memberTaskBody().ToIdle(*member);
    pendingQueueEvent.reset();
    setLocked(false);
    registerIdleHandler();
}

void TMState_Idle::OnExit() {
    TMState_Base::OnExit();
    unregisterIdleHandler();
    if (CEOTeamMember* member = teamMember())
        memberTaskBody().Execute_DeleteInstanciatedObject(*member);
}

// The base OnExit calls this too, so an order still queued when the state ends is dropped.
void TMState_Idle::Reset() {
    TMState_Base::Reset();
    pendingQueueEvent.reset();
    setLocked(false);
}

void TMState_Idle::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (auto queued = std::dynamic_pointer_cast<TMIdleQueueStateEvent>(e)) {
        // There is one slot: a newer order replaces one not yet handed on.
        pendingQueueEvent = queued;
    } else if (auto* props = dynamic_cast<const TMTaskPropsEvent*>(e.get())) {
        CEOTeamMember* member = teamMember();
        if (member && !props->isInstantiateEvent)
            memberTaskBody().Execute_DeleteInstanciatedObject(*member);
    }
}

void TMState_Idle::OnTimeTick(core::TimeTickEvent&) {
    CEOTeamMember* member = teamMember();
    if (!member) return;
    if (pendingQueueEvent) {
        club::clubHousePort().DetachPCParts(*member);
        club::clubHousePort().DetachMobile(*member);
        memberTaskBody().DetachInstanciatedRelaxObject(*member);
        setLocked(false);
        ResolvePendingevent();
    }
    // Tested after the hand-over, because an order that leads out of Idle has cleared started
    // through Reset by then.
    if (started) UpdateValues();
}

void TMState_Idle::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.animatorEventType != AnimatorEvent::AnimatorEventType::ENTER ||
        e.listenerType != AnimationListenerType::AnimationListenerIdle)
        return;
    CEOTeamMember* member = teamMember();
    if (!member || !isOwnAnimatorEvent(e)) return;
    club::clubHousePort().DetachPCParts(*member);
    club::clubHousePort().DetachMobile(*member);
    setLocked(false);
    ResolvePendingevent();
    started = true;
}

void TMState_Idle::ResolvePendingevent() {
    if (!pendingQueueEvent) return;
    // The local pointer keeps the order alive once the slot is emptied. A queue event without an
    // order just puts the member back to idle.
    core::BaseEventPtr order = pendingQueueEvent->pendingEvent;
    pendingQueueEvent.reset();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    memberTaskBody().ResetIdleTrigger(*member);
    memberTaskBody().ToIdle(*member);
    if (order) member->ManageEvent(order);
}

}  // namespace house
