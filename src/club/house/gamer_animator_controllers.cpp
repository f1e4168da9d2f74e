/*
 * Builds the animator controllers of the gamer characters and registers them under their resource
 * paths. The small helpers each fill one parameter, state or transition, and gamerController joins
 * them into a single layer. registerController stores a factory for the male controller and one
 * for a female override, which refers to the male by path. Nothing is assembled during
 * registration, since the work sits in the lambdas handed to the engine.
 */
#include "club/house/gamer_animator_controllers.h"

#include <string>

#include "club/house/gamer_npc_controller.h"
#include "engine/world/animator_controller.h"

namespace house {
namespace {

engine::AnimatorParameter parameter(const std::string& name, engine::AnimatorParameterType type) {
    engine::AnimatorParameter made;
    made.name = name;
    made.type = type;
    return made;
}

engine::AnimatorState state(const std::string& name, float length) {
    engine::AnimatorState made;
    made.name = name;
    made.length = length;
    made.loop = true;
    return made;
}

engine::AnimatorTransition transition(const std::string& to, const std::string& trigger) {
    engine::AnimatorTransition made;
    made.to = to;
    made.trigger = trigger;
    return made;
}

// Standing, walking, talking, playing at a computer (with its breaks) and drinking.
engine::AnimatorController gamerController(const std::string& name, bool seatedFirst) {
    using Type = engine::AnimatorParameterType;
    engine::AnimatorController controller;
    controller.name = name;
    for (const char* trigger :
         {"ANY_TO_IDLE", "IDLE_TO_DIALOGUE", "StartWalk", "BREAK_TRIGGER", "PLAY_PC", "DRINK"})
        controller.parameters.push_back(parameter(trigger, Type::Trigger));
    controller.parameters.push_back(parameter("TalkStyle", Type::Int));
    controller.parameters.push_back(parameter("PlayPCBreak", Type::Int));
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    // No transition below leads to sit_waiting, so these triggers can take a seated gamer off the
    // bench but not back to it.
    base.states = {state("idle", 2.0f), state("loco_walk", 1.0f), state("dialogue", 2.5f),
                   state("play_pc", 3.0f), state("drink", 2.0f)};
    // A gamer waiting at the door starts seated on the bench.
    if (seatedFirst) base.states.insert(base.states.begin(), state("sit_waiting", 3.0f));
    // Targets are matched by state name and triggers by parameter name, so renaming one means
    // changing both lists.
    base.transitions = {transition("loco_walk", "StartWalk"), transition("idle", "ANY_TO_IDLE"),
                        transition("dialogue", "IDLE_TO_DIALOGUE"),
                        transition("play_pc", "PLAY_PC"), transition("drink", "DRINK")};
    controller.layers.push_back(std::move(base));
    return controller;
}

// The lambdas keep the bare pointers and not the text, so both paths must outlive the
// registration; the callers pass string constants.
void registerController(const char* male, const char* female, bool seatedFirst) {
    engine::AnimatorController::registerController(
        male, [male, seatedFirst] { return gamerController(male, seatedFirst); });
    engine::AnimatorController::registerOverride(female, [male, female] {
        engine::AnimatorOverrideController made;
        made.name = female;
        made.basePath = male;
        return made;
    });
}

}  // namespace

void registerGamerAnimatorControllers() {
    registerController(GamerNPCController::kController, GamerNPCController::kControllerFemale,
                       false);
    registerController(GamerNPCController::kDoorbellController,
                       GamerNPCController::kDoorbellControllerFemale, true);
}

}  // namespace house
