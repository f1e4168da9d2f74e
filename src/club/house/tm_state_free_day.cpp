/*
 * Sends a member out of the house and hides him. A normal entry waits for the idle animation, then
 * sets the return time, starts the countdown and walks him out; the end of the exit animation
 * deactivates him. A restored entry warps him to the exit point with the countdown already
 * running, and HasToHide makes the handlers keep his return time and hide him on scene load.
 */
#include "club/house/tm_state_free_day.h"

#include <typeinfo>

#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "club/house/ceo_team_member.h"
#include "club/house/house_outing.h"
#include "club/house/member_events.h"
#include "club/house/member_individual_ports.h"
#include "club/house/member_state_helpers.h"
#include "core/scene/scene_loaded_event.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace house {

using core::GameMode_EventManager;

TMState_FreeDay::~TMState_FreeDay() {
    unregisterOutingHandlers();
}

void TMState_FreeDay::registerOutingHandlers() {
    core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &TMState_FreeDay::OnSceneLoadedEvent);
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_FreeDay::OnAnimatorEvent);
}

void TMState_FreeDay::unregisterOutingHandlers() {
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &TMState_FreeDay::OnSceneLoadedEvent);
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_FreeDay::OnAnimatorEvent);
}

void TMState_FreeDay::InjectValues(const core::BaseEventPtr& e) {
    // The exact type is compared, so an order derived from TMFreeDayEvent is not taken either.
    // Null is tested first, as typeid needs an object to look at.
    if (!e || typeid(*e) != typeid(TMFreeDayEvent)) return;
    const auto& order = static_cast<const TMFreeDayEvent&>(*e);
    if (auto type = parseEnum<CEOMemberOutHouseType>(order.substate))
        Substate = *type;
    else
        engine::Log::warning("FreeDay: unknown outing " + order.substate + ", keeping " +
                             enumName(Substate));
}

void TMState_FreeDay::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    HasToHide = false;
    registerOutingHandlers();
}

void TMState_FreeDay::OnEnterDirect() {
    // The base entry is called by name: this class's OnEnter would register the outing handlers
    // too, and that happens below.
    TMState_Base::OnEnter();
    started = true;
    CEOTeamMember* member = teamMember();
    if (!member) return;
    member->WarpTo(sceneExitAnchor());
    setLocked(true);
    HasToHide = true;
    registerOutingHandlers();
}

void TMState_FreeDay::Reset() {
    setLocked(false);
    started = false;
}

void TMState_FreeDay::OnAnimatorEvent(AnimatorEvent& e) {
    CEOTeamMember* member = teamMember();
    if (!member || !isOwnAnimatorEvent(e)) return;
    // The balance setting is divided by 1440 before it is added to the clock: 2880 puts the return
    // 2 units of game time ahead.
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER &&
        e.listenerType == AnimationListenerType::AnimationListenerIdle) {
        memberIndividualTasks().setParentStatusInfoVisibility(*member, false);
        // A restored day keeps the return time it was saved with.
        if (!HasToHide)
            member->setReturnTime(gameTimeNow() +
                                  DB::DAO::Ceo_GameBalance->gb_Gamer_Task_Freeday_time_out.value() /
                                      1440);
        started = true;
        walkOutOfHouse(*member);
    } else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT &&
               e.listenerType == AnimationListenerType::AnimationListenerFinishExit) {
        member->gameObject().setActive(false);
    }
}

void TMState_FreeDay::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    CEOTeamMember* member = teamMember();
    if (HasToHide && member) member->gameObject().setActive(false);
}

void TMState_FreeDay::OnExit() {
    // Stops the countdown through Reset before the member walks back in.
    TMState_Base::OnExit();
    setLocked(false);
    if (CEOTeamMember* member = teamMember()) {
        walkIntoHouse(*member);
        memberIndividualTasks().setParentStatusInfoVisibility(*member, true);
    }
    unregisterOutingHandlers();
}

}  // namespace house
