/*
 * Implements four member states: a walk to a point, a timed sleep, a rest at a sofa anchor and one
 * that takes the member out of sight. GoTo walks on entry and turns the arrival into an idle
 * order. Sleep and Sofa warp the member to his place instead; Sleep ends by the clock, while Sofa
 * starts its animation when an arrival is reported. GoTo and Sofa get their target from
 * InjectValues, which has to run before OnEnter.
 */
#include "club/house/tm_state_movement.h"

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "characters/action_anchors.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_task_ports.h"
#include "club/house/task_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace house {

using core::GameMode_EventManager;

namespace {

// Sends a bare idle order, unlike GoToIdleArea, which wraps one in a queue event.
void sendIdle(CEOTeamMember* member) {
    if (member) member->ManageEvent(std::make_shared<TMIdleEvent>());
}

float gameTime() {
    auto* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

}  // namespace

// ---------------------------------------------------------------- GoTo

void TMState_GoTo::InjectValues(const core::BaseEventPtr& e) {
    // An order of another type empties gotoEvent, and OnEnter then starts no walk.
    gotoEvent = std::dynamic_pointer_cast<TMGoToEvent>(e);
}

void TMState_GoTo::OnEnter() {
    TMState_Base::OnEnter();
    started = true;
    if (gotoEvent) MoveTowards(gotoEvent->position, gotoEvent->rotation);
}

void TMState_GoTo::OnArrive() {
    // The flags are set before the idle order, since that order may end this state and Reset must
    // have the last word on started.
    TMState_Base::OnArrive();
    sendIdle(teamMember());
}

void TMState_GoTo::Reset() {
    TMState_Base::Reset();
    setLocked(false);
}

// ---------------------------------------------------------------- Sleep

TMState_Sleep::~TMState_Sleep() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Sleep::OnAnimatorEvent);
}

// Picks a place from 0 to 4: index 2 on day 200 gives 202 % 5 = 2, and 3 the day after. Without a
// game mode myFridge is null, and OnEnter leaves the member where he is.
void TMState_Sleep::chooseFridge() {
    CEOTeamMember* member = teamMember();
    if (!member) return;
    int day = 0;
    if (auto* clock = core::ScheduleManager::Instance.get()) day = clock->CurrentDate().dayOfYear();
    myFridgeIndex = (member->TeamMemberIndex() + day) % 5;
    club::GameMode_CEO* mode = core::GMCEO::Get();
    myFridge = mode ? mode->GetEatArea() : nullptr;
}

void TMState_Sleep::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    CEOTeamMember* member = teamMember();
    if (member) {
        chooseFridge();
        if (TaskNightAnchor_Eat* spot =
                myFridge ? myFridge->GetStartPosition(myFridgeIndex) : nullptr)
            member->WarpTo(&spot->transform());
    }
    // No walk comes before the sleep, so started is set here; without it UpdateValues would not
    // run to end the sleep.
    started = true;
    startTime = gameTime();
    // A setting of 2880 with a start of 10 gives an end of 12.
    endTime = startTime + DB::DAO::Ceo_GameBalance->gb_Gamer_Task_Sleep_Time.value() / 1440;
    if (member) memberTaskPanel().ShowWorldTaskInfo(*member, startTime, endTime);
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &TMState_Sleep::OnAnimatorEvent);
}

// A restored sleep is not resumed: the member is sent to idle at once, with no warp, end time or
// task display.
void TMState_Sleep::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    chooseFridge();
    setLocked(false);
    Stop();
}

void TMState_Sleep::Stop() {
    setLocked(false);
    sendIdle(teamMember());
}

void TMState_Sleep::OnArrive() {
    TMState_Base::OnArrive();
    // Locked again until OnAnimatorEvent sees the EXIT of the StateIn listener and calls
    // OnAnimationFinished.
    setLocked(true);
    if (CEOTeamMember* member = teamMember()) memberTaskBody().Drink(*member);
}

void TMState_Sleep::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.animatorEventType != AnimatorEvent::AnimatorEventType::EXIT ||
        e.listenerType != AnimationListenerType::AnimationListenerStateIn)
        return;
    if (!teamMember() || !isOwnAnimatorEvent(e)) return;
    OnAnimationFinished();
}

void TMState_Sleep::OnAnimationFinished() {
    setLocked(false);
}

void TMState_Sleep::UpdateValues() {
    if (gameTime() < endTime) return;
    setLocked(false);
    GoToIdleArea();
}

void TMState_Sleep::OnExit() {
    TMState_Base::OnExit();
    if (CEOTeamMember* member = teamMember()) memberTaskPanel().HideWorldTaskInfo(*member);
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                               &TMState_Sleep::OnAnimatorEvent);
}

void TMState_Sleep::Reset() {
    setLocked(false);
    started = false;
}

// ---------------------------------------------------------------- Sofa

void TMState_Sofa::InjectValues(const core::BaseEventPtr& e) {
    // An order of another type keeps the previous anchor, while a sofa order whose anchor is not a
    // SofaActionsAnchor clears it.
    if (auto* order = dynamic_cast<const TMSofaEvent*>(e.get()))
        sofaAction = dynamic_cast<SofaActionsAnchor*>(order->sofaActionsAnchor);
}

void TMState_Sofa::OnEnter() {
    TMState_Base::OnEnter();
    CEOTeamMember* member = teamMember();
    if (member && sofaAction.get()) member->WarpTo(&sofaAction->transform());
    started = true;
}

void TMState_Sofa::OnArrive() {
    TMState_Base::OnArrive();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    if (SofaActionsAnchor* anchor = sofaAction.get())
        memberTaskBody().PlayTaskAnimation(*member, "TMTask_SofaIdle",
                                           static_cast<int>(anchor->actionTrigger));
    // Enabled even without an anchor; the base OnExit disables the breaks again.
    memberTaskBody().EnableBreaks(*member, "", 0);
}

void TMState_Sofa::OnExit() {
    TMState_Base::OnExit();
}

// Handles arrivals through the base and prop events here, and gives an event it does not know back
// to the member for routing.
void TMState_Sofa::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (!e) return;
    if (auto* props = dynamic_cast<const TMTaskPropsEvent*>(e.get())) {
        if (props->isInstantiateEvent)
            DoInstanciateObject();
        else
            DeleteInstanciatedObject();
        return;
    }
    if (dynamic_cast<const TMSofaEvent*>(e.get()) ||
        dynamic_cast<const ReachedDestinationEvent*>(e.get()) ||
        dynamic_cast<const TMStopTeamTaskEvent*>(e.get()))
        return;
    // The member may route the same event straight back here. Comparing the pointers recognises it
    // and ends the round; otherwise the two ManageEvent methods could call each other without end.
    if (e == handedBack_) {
        handedBack_.reset();
        return;
    }
    CEOTeamMember* member = teamMember();
    if (!member) return;
    handedBack_ = e;
    member->ManageEvent(e);
    // If the event did not come back, the mark is removed here, so the same object sent later is
    // not mistaken for a return.
    if (handedBack_ == e) handedBack_.reset();
}

void TMState_Sofa::DoInstanciateObject() {
    CEOTeamMember* member = teamMember();
    SofaActionsAnchor* anchor = sofaAction.get();
    if (!member || !anchor) return;
    if (anchor->pawnAnchor == PawnPropAnchor::None || anchor->prefabToInstantiate.empty()) {
        engine::Log::info("Sofa: the anchor has no object to hold");
        return;
    }
    engine::GameObject* copy = engine::Runtime::get().instantiate(anchor->prefabToInstantiate);
    if (!copy) return;
    // Without a hook the copy stays unparented but is still handed to the member and remembered
    // for deletion. GoToZero follows the parenting, so it acts on the copy where it finally hangs.
    if (engine::Transform* hook = memberLocomotion().GetPropAnchor(*member, anchor->pawnAnchor))
        copy->transform().setParent(hook, false);
    core::Extensions::GoToZero(copy->transform());
    memberTaskBody().AttachInstanciatedRelaxObject(*member, copy);
    idleAnimationObjectInstance = copy;
}

void TMState_Sofa::DeleteInstanciatedObject() {
    if (engine::GameObject* object = idleAnimationObjectInstance.get()) engine::destroy(object);
    idleAnimationObjectInstance = nullptr;
}

void TMState_Sofa::Reset() {
    setLocked(false);
    started = false;
}

// ---------------------------------------------------------------- GetOut

void TMState_GetOut::OnEnter() {
    TMState_Base::OnEnter();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    started = true;
    // Spawn point, PC parts and mobile are given up while the member is still active; deactivating
    // him comes last. StopTask makes a member active again.
    club::clubHousePort().ReleaseNPCSpawnPoint(*member);
    club::clubHousePort().DetachPCParts(*member);
    club::clubHousePort().DetachMobile(*member);
    member->gameObject().setActive(false);
}

void TMState_GetOut::Reset() {
    TMState_Base::Reset();
    setLocked(false);
}

}  // namespace house
