/*
 * Prepares an animator controller for a pawn by adding the parameters and the forced idle state
 * that the pawn's calls refer to by name. Two tables list the triggers and integers, and a helper
 * appends a name only when the controller lacks it, so whatever the controller already defines
 * wins. The first layer is created when there is none, then given its idle state. Running it twice
 * on the same controller changes nothing the second time.
 */
#include "characters/pawn/pawn_animator_parameters.h"

#include <string>

namespace core {

namespace {

// A trigger fired by the pawn must be spelled here exactly as in the call, including mixed case
// such as Trash_Throw_Start beside FAMILY_TRASH.
constexpr const char* kTriggers[] = {"ANY_TO_IDLE",
                                     "IDLE_TO_DIALOGUE",
                                     "StartWalk",
                                     "BREAK_TRIGGER",
                                     "IDLE_TO_PCSIT",
                                     "ANYPC_TO_PCIDLE",
                                     "IDLE_TO_BED",
                                     "PCSIT_TO_PCPLAY",
                                     "IDLE_TO_BRASK",
                                     "PCSIT_TO_BRASK",
                                     "PCSIT_TO_WACHT_VIDREL",
                                     "PCIDLE_TO_STREAM",
                                     "STREAM_OUT_ENERGY",
                                     "IDLE_TO_SNACKS",
                                     "FAMILY_CLEAN_ROOM",
                                     "FAMILY_CLASSROOM",
                                     "DIALOGUE_ANIM_STOP",
                                     "DIALOGUE_ANIM_FIRE",
                                     "IDLE_TO_DRINK",
                                     "IDLE_TO_DANCE",
                                     "IDLE_TO_GAB",
                                     "IDLE_TO_FLIRT",
                                     "FLIRT_ATTACK",
                                     "FAMILY_EAT",
                                     "Trash_Throw_Start",
                                     "FAMILY_TRASH",
                                     "FAMILY_LAPTOP_CLEAN",
                                     "TAKE_OUT_MOBILE",
                                     "PACKAGE_OPEN",
                                     "IDLE_TO_CINEMA",
                                     "CLASSROOM_EXAMEN_TEST",
                                     "IDLE_TO_GET_MONEY",
                                     "IDLE_TO_PHOTO",
                                     "IDLE_TO_SLEEP_TOGETHER",
                                     "ANY_TO_KISS",
                                     "IDLE_TO_PLAY_ARCADE",
                                     "IDLE_TO_GYM_RUN",
                                     "IDLE_TO_GYM_WEIGHTS",
                                     "IDLE_TO_SWING_POOL",
                                     "IDLE_TO_TAKE_SUN",
                                     "IDLE_TO_SKATE_TRICKS_01"};

constexpr const char* kIntegers[] = {"snack_Is",       "dialogue_Style_Is", "gab_Style_Is",
                                     "kiss_Result_Is", "trash_Throw_Is",    "pcplay_Break_Is"};

void addParameter(engine::AnimatorController& controller, const std::string& name,
                  engine::AnimatorParameterType type) {
    // A parameter of the same name is kept even if its type differs.
    if (controller.parameter(name)) return;
    engine::AnimatorParameter parameter;
    parameter.name = name;
    parameter.type = type;
    controller.parameters.push_back(parameter);
}

}  // namespace

void addPawnAnimatorParameters(engine::AnimatorController& controller) {
    using Type = engine::AnimatorParameterType;
    for (const char* name : kTriggers)
        addParameter(controller, name, Type::Trigger);
    for (const char* name : kIntegers)
        addParameter(controller, name, Type::Int);
    addParameter(controller, "Walk", Type::Bool);
    addParameter(controller, "velocity", Type::Float);
    // The layer must exist before front is called, and base is taken after the addition because
    // growing the list could move its elements.
    if (controller.layers.empty()) controller.layers.emplace_back().name = "Base Layer";
    engine::AnimatorLayer& base = controller.layers.front();
    if (!base.state("Stand_idle")) {
        // A forced idle is the controller's own idle under the pawn's name, with the same
        // listeners, so whoever waits for the idle to begin hears it either way.
        engine::AnimatorState standIdle;
        // The idle is copied out first, since push_back below may move the states and leave the
        // pointer dangling. Without an idle, the state starts from its defaults.
        if (const engine::AnimatorState* idle = base.state("idle")) standIdle = *idle;
        standIdle.name = "Stand_idle";
        // An idle of length 0 becomes 2 seconds long; a positive one, such as 3.5, keeps its own.
        if (standIdle.length <= 0) standIdle.length = 2.0f;
        standIdle.loop = true;
        base.states.push_back(standIdle);
    }
}

}  // namespace core
