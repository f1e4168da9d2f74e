/*
 * Runs the walking side of a house character: arrivals, animation events, walkable areas, timed
 * breaks and flirt answers. Arrivals go first to the one-shot callbacks and then, as events, to
 * the club member and staff member found on the object or above it. Animation events come in by
 * name, and those not known here fall through to the base walker. The animator and the agent are
 * held by references that may be empty, so the methods here that use them directly do nothing
 * without them.
 */
#include "characters/npc/npc_locomotion_controller.h"

#include <memory>

#include "core/player/walking_event.h"
#include "data/ports/club_port.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"

namespace characters {

// The animator and the agent go on first, so both are on the object before the locomotion joins
// them. The locomotion itself is added without a check, so call this once per character.
NPCLocomotionController* addNPCLocomotion(engine::GameObject& character) {
    if (!character.getComponent<engine::Animator>()) character.addComponent<engine::Animator>();
    if (!character.getComponent<engine::NavMeshAgent>())
        character.addComponent<engine::NavMeshAgent>();
    return character.addComponent<NPCLocomotionController>();
}

void NPCLocomotionController::SendReachedNotification() {
    hasNotifiedReached = true;
    // The reference tells after each call out whether this component still lives; members may be
    // touched only while it does.
    engine::Ref<NPCLocomotionController> self(this);
    if (reachedCallback) {
        // The callback is moved out and its field emptied before the call, so it fires once, and a
        // callback that starts a new walk can store its successor without having it wiped
        // afterwards.
        MoveToFinishedCallback callback = std::move(reachedCallback);
        reachedCallback = nullptr;
        callback(interactingNPCForCallback.get());
    }
    if (self && reachedCallbackNonParam) {
        MoveToFinishedCallbackNonParam callback = std::move(reachedCallbackNonParam);
        reachedCallbackNonParam = nullptr;
        callback();
    }
    // A callback may have sent the character away for good.
    if (!self) return;
    if (auto* member = gameObject().getComponentInParent<DB::ClubMember>())
        member->ManageEvent(std::make_shared<core::ReachedDestinationEvent>());
    // The member's reaction to the event can remove the character too, hence the second check
    // before the staff lookup.
    if (!self) return;
    if (auto* staff = gameObject().getComponentInParent<DB::ClubStaff>())
        staff->ManageEvent(std::make_shared<core::ReachedDestinationEvent>());
}

bool NPCLocomotionController::receiveAnimationEvent(const std::string& operation) {
    if (operation == "DoInstanciateObject") {
        DoInstanciateObject();
        return true;
    }
    if (operation == "DeleteInstanciatedObject") {
        DeleteInstanciatedObject();
        return true;
    }
    // Names not handled here belong to the base walker, whose answer tells the caller whether
    // anyone took the event.
    return PawnLocomotionController::receiveAnimationEvent(operation);
}

void NPCLocomotionController::SetSocialWalkableAreaMask() {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get()) agent->areaMask = kSocialAreaMask;
}

void NPCLocomotionController::SetGamerWalkableAreaMask() {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.get())
        agent->areaMask = engine::NavMesh::AllAreas;
}

// With a time of 30 and a variation of 10, breaks lie between 20 and 40 seconds and the period is
// the upper bound, 40. The cleared name and zero amount drop what an earlier schedule left, and
// all fields are set before the scheduler starts.
void NPCLocomotionController::SetCEOBreaks(float time, float maxVariation) {
    breakAnimatorName.clear();
    breakAmount = 0;
    breakPeriodSeconds = time + maxVariation;
    minBreakSeconds = time - maxVariation;
    maxBreakSeconds = time + maxVariation;
    StartBreakScheduler();
}

// Flirts.

void NPCLocomotionController::FlirtGood() {
    answerFlirt("FLIRT_GOOD");
}

void NPCLocomotionController::FlirtBad() {
    answerFlirt("FLIRT_BAD");
}

void NPCLocomotionController::answerFlirt(const char* trigger) {
    engine::Animator* animator = m_animator.get();
    if (!animator) return;
    const std::string& playing = animator->currentState(0);
    // Only these two answer states on layer 0 need discarding; from any other state the new answer
    // is fired alone.
    if (playing == "Flirt_P2_Good_01" || playing == "Flirt_P2_Bad_01")
        animator->setTrigger("DISCARD_FLIRT");
    animator->setTrigger(trigger);
}

void NPCLocomotionController::FlirtKissGood() {
    SetTrigger("KISS_OK");
}

void NPCLocomotionController::FlirtKissBad() {
    SetTrigger("KISS_FAIL");
}

// Goes through the animator's own parameter list, so triggers of a swapped controller are covered
// without a list of names here.
void NPCLocomotionController::ResetAllTriggers() {
    engine::Animator* animator = m_animator.get();
    if (!animator) return;
    for (const engine::AnimatorParameter& parameter : animator->parameters())
        animator->resetTrigger(parameter.name);
}

}  // namespace characters
