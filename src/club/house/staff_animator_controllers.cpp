/*
 * Builds the staff's part of an animator controller as plain data: parameters, states and the
 * transitions between them. The small helpers each fill one such record, and
 * addStaffAnimatorStates puts them together on the first layer. States are joined by name alone,
 * so a name used in a transition has to match its state letter for letter.
 * registerStaffAnimatorStates hands that function over as an extension for the male and the female
 * controller.
 */
#include "club/house/staff_animator_controllers.h"

#include <cctype>
#include <memory>
#include <string>

#include "characters/action_anchors.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/staff_state_speech.h"
#include "club/house/staff_state_team_sleep.h"
#include "club/house/staff_state_working_idle.h"

namespace house {

namespace {

using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorTransition;

// The walk out starts from this state and the walk in ends in it, so the name must be that of the
// controller's resting state.
constexpr const char* kIdleState = "idle";
constexpr const char* kOutsideState = "House_Outside";
constexpr const char* kCeoSleepState = "ceoStaff_sleep_idle";
constexpr const char* kCeoListenState = "ceoStaff_listen_idle";

AnimatorParameter parameter(const std::string& name, AnimatorParameterType type,
                            bool defaultBool = false) {
    AnimatorParameter p;
    p.name = name;
    p.type = type;
    p.defaultBool = defaultBool;
    return p;
}

// The default listener type stands for "no listener" and adds no behaviour. For other types a
// factory is stored, which makes a new listener each time it is called, so no listener object is
// shared through this record.
AnimatorState state(const std::string& name, float length, bool loop,
                    AnimationListenerType listener = AnimationListenerType::AnimationListenerBase) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    if (listener != AnimationListenerType::AnimationListenerBase)
        s.behaviours.push_back(
            [listener] { return std::make_unique<AnimationListener>(listener); });
    return s;
}

// An empty "from" means any state, which is how the working idles and the CEO's sleep are entered.
AnimatorTransition onTrigger(const std::string& from, const std::string& to,
                             const std::string& trigger) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.trigger = trigger;
    return t;
}

// The move is made when the flag has the given value, so a state entered on true needs a second
// transition on false to be left again.
AnimatorTransition onBool(const std::string& from, const std::string& to, const std::string& flag,
                          bool value) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.boolParameter = flag;
    t.boolValue = value;
    return t;
}

// For one-shot states: the move needs no trigger and comes when the clip has played out.
AnimatorTransition atEnd(const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.atEnd = true;
    return t;
}

std::string lowered(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void addStaffAnimatorStates(engine::AnimatorController& controller) {
    // A controller without layers gets one first, since front() on an empty list is undefined.
    if (controller.layers.empty()) controller.layers.emplace_back().name = "Base Layer";
    engine::AnimatorLayer& base = controller.layers.front();
    // The entry state is the mark that the staff's part is present. It is added in the same run as
    // the rest, so renaming it or dropping it would make a second run add everything twice.
    if (base.state(kHouseEntryState)) return;

    using Type = AnimatorParameterType;
    using Listener = AnimationListenerType;
    auto& parameters = controller.parameters;
    parameters.push_back(parameter(kHouseEntryExitTrigger, Type::Trigger));
    parameters.push_back(parameter(SMState_TeamSleep::kCeoSleepTrigger, Type::Trigger));
    parameters.push_back(parameter(kHouseEntryVariable, Type::Bool, true));
    parameters.push_back(parameter(SMState_WorkingIdle::kListenVariable, Type::Bool));

    // The working idles: one per staff trigger, entered from anywhere.
    for (int value = 0; value <= static_cast<int>(ActionTriggerStaff::COACHSTAFF_TABLE_IDLE);
         ++value) {
        // The enum name is the trigger and its lower-case form is the state: CEOSTAFF_TABLE_IDLE
        // leads to "ceostaff_table_idle".
        std::string trigger = enumName(static_cast<ActionTriggerStaff>(value));
        parameters.push_back(parameter(trigger, Type::Trigger));
        base.states.push_back(state(lowered(trigger), 4, true));
        base.transitions.push_back(onTrigger("", lowered(trigger), trigger));
    }
    // The CEO listens at its desk while the flag is up.
    const std::string ceoDesk = lowered(enumName(ActionTriggerStaff::CEOSTAFF_TABLE_IDLE));
    // Both names are made by the same lowering as in the loop, so they meet the states added
    // there.
    const std::string ceoChat = lowered(enumName(ActionTriggerStaff::CEOSTAFF_CHAT_IDLE));
    base.states.push_back(state(kCeoListenState, 4, true));
    base.transitions.push_back(
        onBool(ceoDesk, kCeoListenState, SMState_WorkingIdle::kListenVariable, true));
    base.transitions.push_back(
        onBool(ceoChat, kCeoListenState, SMState_WorkingIdle::kListenVariable, true));
    // Listening can begin at the desk or in the chat pose, but it ends at the desk in both cases.
    base.transitions.push_back(
        onBool(kCeoListenState, ceoDesk, SMState_WorkingIdle::kListenVariable, false));

    // Out of the house from the idle pose; back in from the entry, which ends in the idle.
    base.states.push_back(state(kHouseExitState, 2, false, Listener::AnimationListenerFinishExit));
    // Holds the character once he has left: it loops, and no transition added here starts from it
    // by name, so he leaves it through a trigger that works from any state or by a state set from
    // code.
    base.states.push_back(state(kOutsideState, 0, true));
    base.states.push_back(state(kHouseEntryState, 2, false));
    base.transitions.push_back(onTrigger(kIdleState, kHouseExitState, kHouseEntryExitTrigger));
    base.transitions.push_back(atEnd(kHouseExitState, kOutsideState));
    // The same trigger during the entry starts the entry over instead of sending the character
    // out.
    base.transitions.push_back(
        onTrigger(kHouseEntryState, kHouseEntryState, kHouseEntryExitTrigger));
    base.transitions.push_back(atEnd(kHouseEntryState, kIdleState));

    // Sleep has no transition of its own back to the idle; another trigger that works from any
    // state ends it.
    base.states.push_back(state(kCeoSleepState, 4, true));
    base.transitions.push_back(onTrigger("", kCeoSleepState, SMState_TeamSleep::kCeoSleepTrigger));

    // The talks: a one-shot "in" heard by the staff's speech state, then its loop.
    for (club::CEOStaffType type : {club::CEOStaffType::CEO, club::CEOStaffType::Coach,
                                    club::CEOStaffType::Shrink, club::CEOStaffType::Marketing}) {
        std::string in = SMState_Speech::TalkState(type);
        // Cuts the last two letters, the "in", and puts "idle" in their place: "talk_in" has 7
        // letters, 5 are kept, and the loop is "talk_idle". TalkState must therefore return names
        // that end in "in".
        std::string loop = in.substr(0, in.size() - 2) + "idle";
        // The listener sits on the one-shot and not on the loop, so the speech state hears the
        // start of a talk once and not at each repeat.
        base.states.push_back(state(in, 1.5f, false, Listener::AnimationListenerStateIn));
        base.states.push_back(state(loop, 4, true));
        base.transitions.push_back(atEnd(in, loop));
    }
}

void registerStaffAnimatorStates() {
    for (const char* path : {kMemberController, kMemberControllerFemale})
        engine::AnimatorController::extendController(path, addStaffAnimatorStates);
}

}  // namespace house
