/*
 * Extends an existing controller with the states a member plays outside the team activities:
 * relaxing, talking with staff, sitting out a mood, quarrelling and meeting in the office. The
 * entry point at the end adds the parameters first, then passes the controller's first layer to
 * three helpers that append states and transitions. States and transitions refer to each other by
 * name only, and many of those names are put together from enum names. Some transitions lead back
 * to the "idle" state, which the caller's layer must supply.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/house/house_types.h"
#include "base/house/meeting_triggers.h"
#include "characters/action_anchors.h"
#include "club/house/member_animator_controllers.h"

namespace house {

namespace {

using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorTransition;

void addParameter(engine::AnimatorController& controller, const std::string& name,
                  AnimatorParameterType type) {
    // A name already present is left as it is, type included, so a parameter shared with another
    // helper is not listed twice.
    if (controller.parameter(name)) return;
    engine::AnimatorParameter parameter;
    parameter.name = name;
    parameter.type = type;
    controller.parameters.push_back(parameter);
}

AnimatorState state(const std::string& name, float length, bool loop,
                    std::vector<AnimationListenerType> listeners = {}) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    // Each listener type becomes its own factory with its own copy of the type, so the state can
    // be built after this list is gone.
    for (AnimationListenerType type : listeners)
        s.behaviours.push_back([type] { return std::make_unique<AnimationListener>(type); });
    return s;
}

// Passing an empty `from` ties the transition to no particular source state; the callers do this
// for the entries into an activity.
AnimatorTransition onTrigger(const std::string& from, const std::string& to,
                             const std::string& trigger) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.trigger = trigger;
    return t;
}

// Applies when the int parameter equals `value`, which lets several transitions out of one state
// act as a switch.
AnimatorTransition onInt(const std::string& from, const std::string& to,
                         const std::string& parameter, int value) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.intParameter = parameter;
    t.intValue = value;
    return t;
}

AnimatorTransition onBool(const std::string& from, const std::string& to,
                          const std::string& parameter, bool value) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.boolParameter = parameter;
    t.boolValue = value;
    return t;
}

// Needs no parameter: the transition is taken when `from` has played out, so it is used here on
// states that do not loop.
AnimatorTransition atEnd(const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.atEnd = true;
    return t;
}

// Relax: the activity chosen by "individual_task_state_is" plays once from idle and goes back
// to it, so every idle start plays it again.
void relaxActivities(engine::AnimatorLayer& layer) {
    const std::string choose = "individual_task";
    // A zero-length junction: the trigger leads here, and the int parameter then picks the branch.
    // A value outside the enum's range matches none of the branches.
    layer.states.push_back(state(choose, 0, false));
    layer.transitions.push_back(onTrigger("", choose, "INDIVIDUAL_TASK"));
    // The range runs from 0 up to Loud, so an activity placed after Loud in the enum gets no state
    // until this bound moves.
    for (int kind = 0; kind <= static_cast<int>(CEOMemberRelaxType::Loud); ++kind) {
        // The enum name becomes part of the state name, so Loud gives "relax_Loud"; renaming the
        // enumerator renames the state too.
        const std::string name = "relax_" + enumName(static_cast<CEOMemberRelaxType>(kind));
        layer.states.push_back(
            state(name, 4, false, {AnimationListenerType::AnimationListenerStateIn}));
        layer.transitions.push_back(onInt(choose, name, "individual_task_state_is", kind));
        layer.transitions.push_back(atEnd(name, "idle"));
    }
    layer.states.push_back(state("mobile_take_out", 1, false));
    layer.transitions.push_back(onTrigger("", "mobile_take_out", "TAKE_OUT_MOBILE"));
    layer.transitions.push_back(atEnd("mobile_take_out", "idle"));
}

// The talks with the staff: the seat's idle, then the talk itself once both sides are there.
void staffTalks(engine::AnimatorLayer& layer) {
    // The variant counts from 0 and the state name from 1: variant 0 gives "individual_speech_1"
    // and variant 2 gives "individual_speech_3". The trigger name comes from the enum and has to
    // be among the parameters added below.
    for (int variant = 0; variant <= 2; ++variant) {
        const std::string trigger = enumName(static_cast<ActionTriggerIndividual>(variant));
        const std::string name = "individual_speech_" + std::to_string(variant + 1);
        layer.states.push_back(state(name, 2, true));
        layer.transitions.push_back(onTrigger("", name, trigger));
    }
    layer.states.push_back(state("Chat_CEO", 3, true));
    layer.states.push_back(state("ceo_psico_patient_r_in", 1.5f, false,
                                 {AnimationListenerType::AnimationListenerStateIn}));
    // The entry plays once for 1.5 and runs into this loop. The listener sits on the entry only,
    // so the loop's repeats are not reported by it.
    layer.states.push_back(state("ceo_psico_patient_r_loop", 3, true));
    layer.transitions.push_back(atEnd("ceo_psico_patient_r_in", "ceo_psico_patient_r_loop"));
}

// Sitting out a mood, with its breaks; the quarrel of fighter A and B; the office meetings.
void moodsAndMeetings(engine::AnimatorLayer& layer) {
    // Each mood gets a looping state and a one-shot break that returns to it. MOOD_NERVOUS, the
    // last one, gives "disobeing_MOOD_NERVOUS" and "disobeing_MOOD_NERVOUS_break".
    for (int mood = 0; mood <= static_cast<int>(DisobeingActionTrigger::MOOD_NERVOUS); ++mood) {
        const std::string trigger = enumName(static_cast<DisobeingActionTrigger>(mood));
        const std::string name = "disobeing_" + trigger;
        const std::string moodBreak = name + "_break";
        layer.states.push_back(state(name, 3, true));
        layer.states.push_back(
            state(moodBreak, 2, false, {AnimationListenerType::AnimationListenerMoodBreak}));
        layer.transitions.push_back(onTrigger("", name, trigger));
        // The mood state is named as the source, so the shared BREAK_TRIGGER leads to the break of
        // the mood being played and not to another mood's.
        layer.transitions.push_back(onTrigger(name, moodBreak, "BREAK_TRIGGER"));
        layer.transitions.push_back(atEnd(moodBreak, name));
    }
    const std::string fight = "discussion";
    // Another zero-length junction. True leads to fighter A and false to fighter B, so one of the
    // two branches fits whatever the variable holds.
    layer.states.push_back(state(fight, 0, false));
    layer.states.push_back(state("discussion_fighter_A", 3, true));
    layer.states.push_back(state("discussion_fighter_B", 3, true));
    layer.transitions.push_back(
        onTrigger("", fight, enumName(DiscussionActionTrigger::MOOD_FIGHT)));
    layer.transitions.push_back(onBool(fight, "discussion_fighter_A",
                                       DiscussionActionAnchor::DISCUSSION_ANIMATOR_VARIABLE, true));
    layer.transitions.push_back(onBool(fight, "discussion_fighter_B",
                                       DiscussionActionAnchor::DISCUSSION_ANIMATOR_VARIABLE,
                                       false));
    for (int meeting = 0; meeting <= static_cast<int>(MettingOfficeActionTrigger::MEET_GIF);
         ++meeting) {
        const std::string trigger = enumName(static_cast<MettingOfficeActionTrigger>(meeting));
        const std::string name = "office_" + trigger;
        // The meeting loops and gets no end transition, so it lasts until a trigger such as
        // ANY_TO_IDLE leads elsewhere.
        layer.states.push_back(state(name, 3, true));
        layer.transitions.push_back(onTrigger("", name, trigger));
    }
}

}  // namespace

// The walks out of and into the house ("HOUSE_ENTRY_EXIT", "Entry", "House_Entry") are the ones
// the staff's states add to the same controllers.
void addIndividualAndMoodAnimations(engine::AnimatorController& controller) {
    // These literals have to match the enum names the helpers use as triggers; a renamed
    // enumerator needs its entry here changed as well. BREAK_TRIGGER is not listed because
    // memberController adds it.
    for (const char* name : {"INDIVIDUAL_TASK", "TAKE_OUT_MOBILE", "INDIVIDUAL_COACH_IDLE_1",
                             "INDIVIDUAL_COACH_IDLE_2", "INDIVIDUAL_COACH_IDLE_3", "MOOD_ANGRY",
                             "MOOD_STRESSED", "MOOD_DEPRESSED", "MOOD_NERVOUS", "MOOD_FIGHT",
                             "MEET_CONFLICTS", "MEET_MOOD", "MEET_GIF"})
        addParameter(controller, name, AnimatorParameterType::Trigger);
    addParameter(controller, "individual_task_state_is", AnimatorParameterType::Int);
    addParameter(controller, DiscussionActionAnchor::DISCUSSION_ANIMATOR_VARIABLE,
                 AnimatorParameterType::Bool);
    for (const char* name : {MettingOfficeActionAnchor::MEETING_CONFLICT_AVATAR,
                             MettingOfficeActionAnchor::MEETING_MOOD_TYPE,
                             MettingOfficeActionAnchor::MEETING_MOOD_AVATAR,
                             MettingOfficeActionAnchor::MEETING_GIFT_AVATAR})
        addParameter(controller, name, AnimatorParameterType::Int);
    // By now the parameters are in place, so a controller without layers still receives them but
    // gets no states.
    if (controller.layers.empty()) return;
    // The helpers append to this layer through the reference. They must not add layers to the
    // controller, since growing the vector could leave the reference dangling.
    engine::AnimatorLayer& base = controller.layers.front();
    relaxActivities(base);
    staffTalks(base);
    moodsAndMeetings(base);
}

}  // namespace house
