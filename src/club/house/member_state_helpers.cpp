/*
 * Gives the member states small steps that look up the clock, camera, sound manager or animator at
 * the moment of the call. Where one of these is absent the step does nothing, or returns 0 or
 * null, so states can call without checking first. Only the delayed animator state outlives its
 * call, as a routine started on the member.
 */
#include "club/house/member_state_helpers.h"

#include <memory>

#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/core/routine.h"
#include "engine/world/animator.h"

namespace house {

namespace {

constexpr float kStateDelaySeconds = 0.3f;

// Both parameters are taken by value because the coroutine outlives its caller; a reference to the
// string could dangle after the wait.
engine::Routine playLater(engine::Ref<engine::Animator> animator, std::string state) {
    co_await engine::seconds(kStateDelaySeconds);
    // The animator may be gone once the delay is over, so the reference is read only now.
    if (engine::Animator* body = animator.get()) body->play(state);
}

}  // namespace

float gameTimeNow() {
    auto* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

engine::Transform* sceneExitAnchor() {
    engine::GameObject* exit = engine::GameObject::findWithTag("Scene_Exit_Pos");
    return exit ? &exit->transform() : nullptr;
}

// The anchor must sit on the place's own object, as children are not searched.
void glideCameraToAnchorOf(engine::Transform* place) {
    if (!place) return;
    auto* anchor = place->gameObject().getComponent<core::CameraAnchor>();
    if (!anchor) return;
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr)
        cameras->MoveManCameraTo(anchor, true);
}

void playWorldLoop(const std::string& clip) {
    if (clip.empty()) return;
    if (core::SoundManager* sounds = core::SoundManager::Instance())
        sounds->PlaySound2D(clip, core::SoundManager_SoundLayer::WorldFx, true);
}

// The loop is found by clip name, so pass the same string that started it.
void stopWorldLoop(const std::string& clip) {
    if (clip.empty()) return;
    if (core::SoundManager* sounds = core::SoundManager::Instance()) sounds->StopLoopSound(clip);
}

// No earlier request is cancelled here: calls at 0 s and 0.1 s ask for plays at about 0.3 s and
// 0.4 s.
void playAnimatorStateSoon(CEOTeamMember& member, const std::string& state) {
    if (engine::Animator* animator = member.Animator())
        member.startRoutine(playLater(engine::Ref<engine::Animator>(animator), state));
}

void setAnimatorInt(CEOTeamMember& member, const std::string& name, int value) {
    if (engine::Animator* animator = member.Animator()) animator->setInteger(name, value);
}

void setAnimatorBool(CEOTeamMember& member, const std::string& name, bool value) {
    if (engine::Animator* animator = member.Animator()) animator->setBool(name, value);
}

void fireAnimatorTrigger(CEOTeamMember& member, const std::string& name) {
    if (engine::Animator* animator = member.Animator()) animator->setTrigger(name);
}

// Creation uses whatever the last keep() stored, or hook None and an empty name if there was none.
// Removal needs only the member.
void HandProp::apply(CEOTeamMember& member, const TMTaskPropsEvent& e) const {
    if (e.isInstantiateEvent)
        memberTaskBody().Execute_InstanciateObject(member, pawnAnchor, objectToInstanciate);
    else
        memberTaskBody().Execute_DeleteInstanciatedObject(member);
}

}  // namespace house
