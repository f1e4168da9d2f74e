/*
 * Keeps a member away from the house for a while and brings him back. A normal entry locks him
 * until his idle animation starts, which sets his return time and walks him out; he is deactivated
 * once the exit animation ends. A restored stay sets HasToHide instead, so he is hidden when the
 * scene has loaded and keeps his saved return time. Leaving the state walks him in, settles the
 * doctor's bill if he is injured and removes both listeners.
 */
#include "club/house/tm_state_out_from_home.h"

#include <typeinfo>

#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "club/house/house_outing.h"
#include "club/house/member_state_helpers.h"
#include "core/scene/scene_loaded_event.h"
#include "data/club/balance.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"

namespace house {

using core::GameMode_EventManager;

TMState_OutFromHome::~TMState_OutFromHome() {
    // The listeners hold a pointer to this state, so they must be gone before it is, even if
    // OnExit never ran.
    unregisterOutingHandlers();
}

void TMState_OutFromHome::registerOutingHandlers() {
    core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &TMState_OutFromHome::OnSceneLoadedEvent);
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_OutFromHome::OnAnimatorEvent);
}

void TMState_OutFromHome::unregisterOutingHandlers() {
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &TMState_OutFromHome::OnSceneLoadedEvent);
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(
        this, &TMState_OutFromHome::OnAnimatorEvent);
}

void TMState_OutFromHome::InjectValues(const core::BaseEventPtr& e) {
    // Another order leaves the duration of the last leave order in place.
    if (auto* leave = dynamic_cast<const TMLeaveHomeEvent*>(e.get())) duration = leave->duration;
}

void TMState_OutFromHome::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    // Marks a fresh outing. Left over as true from a restored stay, it would keep the idle start
    // from setting a return time.
    HasToHide = false;
    registerOutingHandlers();
}

void TMState_OutFromHome::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    // Without a member nothing is locked or registered, though the state already counts as
    // started.
    if (!teamMember()) return;
    setLocked(true);
    HasToHide = true;
    registerOutingHandlers();
}

void TMState_OutFromHome::OnArrive() {
    hasArrived = true;
    started = true;
    if (CEOTeamMember* member = teamMember()) member->gameObject().setActive(false);
}

// Also run by the constructor. It leaves duration, HasToHide and the listeners alone.
void TMState_OutFromHome::Reset() {
    setLocked(false);
    started = false;
}

void TMState_OutFromHome::OnAnimatorEvent(AnimatorEvent& e) {
    CEOTeamMember* member = teamMember();
    if (!member || !isOwnAnimatorEvent(e)) return;
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
        e.listenerType == AnimationListenerType::AnimationListenerIdle) {
        // The lock covers the time from entry to this idle start; from here on it no longer holds
        // him in the state.
        setLocked(false);
        // A restored stay keeps the return time it was saved with: counting the whole time
        // again at every reload would keep the member away for ever.
        if (!HasToHide) member->setReturnTime(gameTimeNow() + duration);
        started = true;
        walkOutOfHouse(*member);
    } else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT &&
               e.listenerType == AnimationListenerType::AnimationListenerFinishExit) {
        // Hidden when the exit animation ends rather than when the walk starts, so the player sees
        // him leave.
        member->gameObject().setActive(false);
    }
}

void TMState_OutFromHome::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    CEOTeamMember* member = teamMember();
    // A restored member is hidden here, once a scene has loaded, and not in OnEnterDirect. On a
    // fresh outing HasToHide is false and the event does nothing.
    if (HasToHide && member) member->gameObject().setActive(false);
}

void TMState_OutFromHome::OnExit() {
    TMState_Base::OnExit();
    setLocked(false);
    if (CEOTeamMember* member = teamMember()) {
        walkIntoHouse(*member);
        payTheDoctor();
    }
    // Outside the member check, so the listeners go even when there is no member.
    unregisterOutingHandlers();
}

// Called from OnExit after its member check; the member is dereferenced here without another one.
// A member who is not injured costs nothing.
void TMState_OutFromHome::payTheDoctor() {
    CEOTeamMember& member = *teamMember();
    if (!DB::CCeo_My_TeamMembers_StateDAO::isInjuried(member.idNPC)) return;
    auto& balance = DB::DAO::Ceo_GameBalance;
    if (auto* finances = club::GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(
            club::FinancesType::None, -balance->gb_doctor_lessions_price.value(), "", false, true);
    auto state = member.MyState();
    if (!state) return;
    const float now = gameTimeNow();
    // Scales the time left, not the date itself. With now at 10 and the end at 20, an improvement
    // of 0 keeps 20 and one of 100 gives 10, which ends the injury at once.
    state->injury_end_date = now + (state->injury_end_date - now) *
                                       (1 - balance->gb_doctor_lessions_improve.value() / 100);
}

}  // namespace house
