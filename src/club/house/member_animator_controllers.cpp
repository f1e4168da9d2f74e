/*
 * Builds the club members' two animator controllers and registers each under its resource path
 * through a lambda that calls the same builder. The two differ in name and walk length, 1.0
 * against 0.9. The builder lays down a base layer with idle and walk, then passes the controller
 * through the team, individual and pawn helpers, which extend it in place.
 */
#include "club/house/member_animator_controllers.h"

#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "characters/pawn/pawn_animator_parameters.h"
#include "engine/world/animator.h"

namespace house {

namespace {

engine::StateBehaviourFactory listener(AnimationListenerType type) {
    // The type is captured by value, so the factory stays usable after this function returns, and
    // each call makes a new listener.
    return [type] { return std::make_unique<AnimationListener>(type); };
}

engine::AnimatorParameter trigger(const std::string& name) {
    engine::AnimatorParameter parameter;
    parameter.name = name;
    parameter.type = engine::AnimatorParameterType::Trigger;
    return parameter;
}

// The member's base layer: standing idle (the default state, heard by the idle listener) and
// walking; the triggers the locomotion and the states fire.
engine::AnimatorController memberController(const std::string& name, float walkLength) {
    engine::AnimatorController controller;
    controller.name = name;
    for (const char* t : {"ANY_TO_IDLE", "IDLE_TO_DIALOGUE", "StartWalk", "BREAK_TRIGGER"})
        controller.parameters.push_back(trigger(t));
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "idle";
    idle.length = 2.0f;
    idle.loop = true;
    idle.behaviours.push_back(listener(AnimationListenerType::AnimationListenerIdle));
    engine::AnimatorState walk;
    walk.name = "loco_walk";
    walk.length = walkLength;
    walk.loop = true;
    base.states = {idle, walk};
    // Neither transition sets a source state, so only the trigger decides when it applies.
    engine::AnimatorTransition toWalk;
    toWalk.to = "loco_walk";
    toWalk.trigger = "StartWalk";
    engine::AnimatorTransition toIdle;
    toIdle.to = "idle";
    toIdle.trigger = "ANY_TO_IDLE";
    base.transitions = {toWalk, toIdle};
    // The layer has to be in the controller before the helpers run: addIndividualAndMoodAnimations
    // works on the first layer and adds no states when there is none.
    controller.layers.push_back(std::move(base));
    addTeamActivityAnimations(controller);
    addIndividualAndMoodAnimations(controller);
    // The pawn's walk parameters, its "Stand_idle" and its action triggers.
    core::addPawnAnimatorParameters(controller);
    return controller;
}

}  // namespace

void registerMemberAnimatorControllers() {
    engine::AnimatorController::registerController(
        kMemberController, [] { return memberController(kMemberController, 1.0f); });
    engine::AnimatorController::registerController(
        kMemberControllerFemale, [] { return memberController(kMemberControllerFemale, 0.9f); });
}

}  // namespace house
