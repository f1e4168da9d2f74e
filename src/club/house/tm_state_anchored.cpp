/*
 * Gives member states that play out at an anchor their shared handling of entry, stop orders, hand
 * props and animator events. Bus events are filtered down to the member's own before they reach
 * the OnOwnAnimatorEvent hook, and settle places the member and starts its break timing.
 */
#include "club/house/tm_state_anchored.h"

#include "base/events/event_manager.h"
#include "characters/action_anchors.h"
#include "characters/animation/animation_events.h"
#include "club/house/ceo_team_member.h"
#include "club/house/game_prop_area_base.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"

namespace house {

using core::GameMode_EventManager;

void TMState_Anchored::registerAnchoredHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_Anchored::OnAnimatorEvent);
}

void TMState_Anchored::unregisterAnchoredHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Anchored::OnAnimatorEvent);
}

void TMState_Anchored::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    setLocked(true);
}

// Undoes both marks that OnEnterDirect sets, the lock and the started flag.
void TMState_Anchored::Reset() {
    setLocked(false);
    started = false;
}

void TMState_Anchored::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) {
        StopTeamTask();
    } else if (auto* props = dynamic_cast<const TMTaskPropsEvent*>(e.get())) {
        if (CEOTeamMember* member = teamMember()) handProp.apply(*member, *props);
    }
}

// Without an area the decoration step is skipped, but the task still stops.
void TMState_Anchored::StopTeamTask() {
    if (GamePropAreaBase_CEO* used = area()) used->ShowPasiveDecoration();
    StopTask();
}

// The bus carries the events of other animators too, so those that are not this member's are
// dropped here.
void TMState_Anchored::OnAnimatorEvent(AnimatorEvent& e) {
    if (!teamMember() || !isOwnAnimatorEvent(e)) return;
    OnOwnAnimatorEvent(e);
}

bool TMState_Anchored::isIdleStart(const AnimatorEvent& e) const {
    return e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
           e.listenerType == AnimationListenerType::AnimationListenerIdle;
}

// Needs a current member, since teamMember() is dereferenced untested; the area is optional.
void TMState_Anchored::settle(engine::Transform& place, const ActionAnchorBase& timing) {
    CEOTeamMember& member = *teamMember();
    member.WarpTo(&place);
    memberTaskBody().SetCEOBreaks(member, timing.timeBetweenBreaks,
                                  timing.timeBetweenBreaks_Variation);
    if (GamePropAreaBase_CEO* used = area()) used->ShowActiveDecoration();
}

}  // namespace house
