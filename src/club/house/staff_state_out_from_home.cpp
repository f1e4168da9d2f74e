/*
 * Runs an absence as a chain of events. Entry only locks the state, marks the staff member busy
 * and listens; the idle animation then starts the walk out, and the end of that walk hides the
 * character. A clock tick at or after the return time sends the staff member to Idle, and OnExit
 * shows it again and plays the walk in. HasToHide tells a restored absence from a new one along
 * the way.
 */
#include "club/house/staff_state_out_from_home.h"

#include <memory>

#include "base/events/event_manager.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/staff_animator_controllers.h"
#include "club/house/staff_ports.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_relation.h"
#include "engine/core/log.h"

namespace house {

using core::GameMode_EventManager;

SMState_OutFromHome::~SMState_OutFromHome() {
    stopListening();
}

void SMState_OutFromHome::listen() {
    listenToAnimator();
    // One flag covers both the clock and the scene subscription, so the two have to be added and
    // removed together; the animator's has its own flag in the base.
    if (listeningToClock_) return;
    core::GameMode_EventManager::AddListener<core::TimeTickEvent>(this,
                                                                  &SMState_OutFromHome::OnTimeTick);
    core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &SMState_OutFromHome::OnSceneLoadedEvent);
    listeningToClock_ = true;
}

void SMState_OutFromHome::stopListening() {
    stopListeningToAnimator();
    if (!listeningToClock_) return;
    core::GameMode_EventManager::RemoveListener<core::TimeTickEvent>(
        this, &SMState_OutFromHome::OnTimeTick);
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &SMState_OutFromHome::OnSceneLoadedEvent);
    listeningToClock_ = false;
}

void SMState_OutFromHome::InjectValues(const core::BaseEventPtr& e) {
    if (auto* leave = dynamic_cast<const TMLeaveHomeEvent*>(e.get())) duration = leave->duration;
}

void SMState_OutFromHome::OnEnter() {
    HasToHide = false;
    hasArrived = false;
    setLocked(true);
    if (CEOStaffMember* staff = staffMember()) staff->setBusy();
    listen();
}

void SMState_OutFromHome::OnEnterDirect() {
    SMState_Base::OnEnterDirect();
    // The base has already set the start flag, so ticks are compared with the saved return time at
    // once, and the next scene load hides the character.
    HasToHide = true;
    setLocked(true);
    if (CEOStaffMember* staff = staffMember()) staff->setBusy();
    listen();
}

void SMState_OutFromHome::OnOwnAnimatorEvent(AnimatorEvent& e) {
    using Kind = AnimatorEvent::AnimatorEventType;
    CEOStaffMember* staff = staffMember();
    if (!staff) return;
    if (is(e, Kind::ENTER, AnimationListenerType::AnimationListenerIdle)) {
        setLocked(false);
        engine::Transform* exit = staffBody().GetExitAnchor();
        core::GameMode_Base* mode = core::GM::Get();
        core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
        if (auto* camera = exit ? exit->gameObject().getComponent<core::CameraAnchor>() : nullptr)
            if (cameras) cameras->MoveManCameraTo(camera, true);
        // A restored absence skips this, because setting the duration again would replace the
        // saved return time.
        if (!HasToHide) staff->setDurationOutFromHome(duration);
        if (exit) staff->WarpTo(exit);
        // The variable gives the direction, false for out and true for in, and is set before the
        // trigger that makes the animator act on it.
        setVariable(animatorVariable, false);
        setTrigger(animatorTrigger);
        started = true;
    } else if (is(e, Kind::EXIT, AnimationListenerType::AnimationListenerFinishExit)) {
        setRootActive(false);
    }
}

void SMState_OutFromHome::OnArrive() {
    SMState_Base::OnArrive();
    setRootActive(false);
}

void SMState_OutFromHome::OnTimeTick(core::TimeTickEvent&) {
    CEOStaffMember* staff = staffMember();
    auto* clock = core::ScheduleManager::Instance.get();
    // The start flag holds ticks back until the walk out has begun; before that, a new absence has
    // no return time of its own to compare with.
    if (!started || !staff || !clock) return;
    // The return time itself already counts as reached: with a return time of 12, a tick at 11.5
    // waits and one at 12 ends the absence.
    if (clock->GetTime() < staff->getDurationOutFromHome()) return;
    setLocked(false);
    DB::CCeo_Team_RelationDAO::finishMeeting();
    GoToIdleArea();
    staff->ManageEvent(std::make_shared<TMStaffWorkingIdleEvent>());
}

void SMState_OutFromHome::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    engine::Log::error(std::string("OnSceneLoadedEvent hastohode ") +
                       (HasToHide ? "True" : "False"));
    if (HasToHide) setRootActive(false);
}

void SMState_OutFromHome::OnExit() {
    SMState_Base::OnExit();
    // Deaf first: leaving the walk-out animation must not hide the character again.
    stopListening();
    setLocked(false);
    CEOStaffMember* staff = staffMember();
    if (staff) {
        staff->removeBusy();
        // Undoes the hiding done at the end of the walk out, before the animator is driven again.
        setRootActive(true);
        forcePlayState(kHouseEntryState);
        // Without an exit anchor the character is not moved and plays its entry where it stands.
        warpTurnedAround(staffBody().GetExitAnchor());
        setVariable(animatorVariable, true);
        setTrigger(animatorTrigger);
    }
}

}  // namespace house
