/*
 * Puts a member at a training seat during a club match. Entry works out the seat index, locks him
 * and listens to the animator; his idle start then looks up the training area, plays the seat's
 * animation, warps him there and sets his breaks. The area is remembered in usedAreaBase so that a
 * stop order can return it to its passive look. A restored entry skips the listener, so it never
 * reaches the seating step.
 */
#include "club/house/tm_state_play_match.h"

#include "base/events/event_manager.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_task_ports.h"
#include "club/house/task_areas.h"
#include "club/house/team_task_events.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"

namespace house {

TMState_PlayMatch::~TMState_PlayMatch() {
    // Needed when the state is destroyed without OnExit, since the listener points at this object.
    unregisterMatchHandler();
}

void TMState_PlayMatch::registerMatchHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_PlayMatch::OnAnimatorEvent);
}

void TMState_PlayMatch::unregisterMatchHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_PlayMatch::OnAnimatorEvent);
}

void TMState_PlayMatch::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    // Turns the seat number, counted from 1, into an index from 0: seat 1 becomes 0 and seat 5
    // becomes 4. It is worked out on entry, so a change of day during the match does not move him.
    animationPositionIndex = SeatIndex() - 1;
    // Until he is seated there is no area to switch back, and StopTeamTask relies on this being
    // null then.
    usedAreaBase = nullptr;
    if (CEOTeamMember* member = teamMember()) {
        member->DetachPCParts();
        member->DetachMobile();
    }
    registerMatchHandler();
}

void TMState_PlayMatch::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    setLocked(true);
}

void TMState_PlayMatch::OnExit() {
    TMState_Base::OnExit();
    if (CEOTeamMember* member = teamMember()) member->refreshTeamMemberBanInjuryState();
    unregisterMatchHandler();
}

void TMState_PlayMatch::Reset() {
    setLocked(false);
    started = false;
}

void TMState_PlayMatch::ManageEvent(const core::BaseEventPtr& e) {
    // The base handles the order first; a stop order then ends the task on top of that.
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) StopTeamTask();
}

void TMState_PlayMatch::StopTeamTask() {
    // Null if he was never seated since entry; the task is stopped all the same.
    if (GamePropAreaBase_CEO* area = usedAreaBase.get()) area->ShowPasiveDecoration();
    StopTask();
}

void TMState_PlayMatch::OnAnimatorEvent(AnimatorEvent& e) {
    CEOTeamMember* member = teamMember();
    if (!member || !isOwnAnimatorEvent(e)) return;
    // Comes before the seating, because clearing afterwards would also wipe the trigger that the
    // seat's animation has just set.
    memberTaskBody().ResetAllTriggers(*member);
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
        e.listenerType == AnimationListenerType::AnimationListenerIdle)
        placeAtTrainingSeat();
}

// Relies on OnAnimatorEvent having checked the member. A later idle start runs it again with the
// same index, so he returns to the same seat.
void TMState_PlayMatch::placeAtTrainingSeat() {
    CEOTeamMember& member = *teamMember();
    club::GameMode_CEO* mode = core::GMCEO::Get();
    CEOTaskGroup_Training* area = mode ? mode->GetTrainingArea() : nullptr;
    usedAreaBase = area;
    TaskGroupteamAnchor_Training* seat = area ? area->GetSeat(animationPositionIndex) : nullptr;
    // Covers a missing mode, a missing area and a missing seat alike. He is not moved, and the
    // area keeps its current look.
    if (!seat) {
        engine::Log::warning("TeamPlayMatch: no training seat " +
                             std::to_string(animationPositionIndex + 1));
        return;
    }
    memberTaskBody().PlayTaskAnimation(member, "TMTask_Train",
                                       static_cast<int>(seat->actionTrigger));
    member.WarpTo(&seat->transform());
    // The length of the breaks and their spread belong to the seat, so they can differ from one
    // seat to another.
    memberTaskBody().SetCEOBreaks(member, seat->timeBetweenBreaks,
                                  seat->timeBetweenBreaks_Variation);
    area->ShowActiveDecoration();
    started = true;
}

}  // namespace house
