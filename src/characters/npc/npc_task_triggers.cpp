/*
 * Turns task values into animator triggers, where the enumerator's own name is the trigger's name.
 * Code that knows the enum calls a typed method, and all of those end in the shared template.
 * Callers holding only an operation name and a number go through PlayTaskTrigger, which looks the
 * name up in a table, checks the number and calls the same typed method. Renaming an enumerator
 * therefore changes the trigger that is fired and must be matched in the animator controllers.
 */
#include <functional>
#include <map>
#include <string_view>

#include "base/util/enum_util.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "engine/core/log.h"

namespace characters {

// The template's body stands in this file only, so typed callers elsewhere have to go through the
// methods below.
template <class Trigger>
void NPCLocomotionController::fireNamedTrigger(Trigger trigger) {
    // A number cast to the enum can lack an enumerator and so a name; it is logged and no trigger
    // is fired.
    if (!enumIsDefined(trigger)) {
        engine::Log::warning(gameObject().name() + " has no animator trigger for value " +
                             enumName(trigger));
        return;
    }
    // The view is copied into a string because SetTrigger is given an owned name.
    SetTrigger(std::string(enumNameView(trigger)));
}

// In this method and its siblings below, the parameter type alone decides which enum supplies the
// trigger names.
void NPCLocomotionController::TMDisobeing(house::DisobeingActionTrigger trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMDiscussion(house::DiscussionActionTrigger trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMOfficeMetting(house::MettingOfficeActionTrigger trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMOfficeStartCEO(house::ActionTriggerStaff trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_Marketing(house::ActionTriggerMarketing trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_Iniciative(house::ActionTriggerIniciative trigger) {
    fireNamedTrigger(trigger);
}
// Takes the group relax enum; the individual relax operation further down has an enum of its own,
// so equal numbers may mean different triggers.
void NPCLocomotionController::TMTask_Rest(house::ActionTriggerRelaxGroup trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_Scouting(house::ActionTriggerStudy trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_Train(house::ActionTriggerTraining trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_NightSleep(house::ActionTriggerNightSleep trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_NightEat(house::ActionTriggerDinner trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_IndividualSpeech(house::ActionTriggerIndividual trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_IndividualRelax(house::ActionTriggerRelax trigger) {
    fireNamedTrigger(trigger);
}
void NPCLocomotionController::TMTask_SofaIdle(house::SofaActionTrigger trigger) {
    fireNamedTrigger(trigger);
}

namespace {

using TaskTrigger = std::function<bool(NPCLocomotionController&, int)>;

// A task operation taking the value of the given number, unless the number names no value.
template <class Trigger>
TaskTrigger task(void (NPCLocomotionController::*operation)(Trigger)) {
    // The enum type is deduced from the method's signature, so a table entry can't pair an
    // operation with the wrong enum.
    return [operation](NPCLocomotionController& self, int value) {
        auto trigger = static_cast<Trigger>(value);
        // Checked before the call, so an unknown number comes back as false without the warning
        // the typed method would log.
        if (!enumIsDefined(trigger)) return false;
        (self.*operation)(trigger);
        return true;
    };
}

}  // namespace

bool NPCLocomotionController::PlayTaskTrigger(const std::string& operation, int value) {
    using Self = NPCLocomotionController;
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program. A new typed operation needs an entry here to be reachable by name.
    static const std::map<std::string_view, TaskTrigger> operations = {
        {"TMDisobeing", task(&Self::TMDisobeing)},
        {"TMDiscussion", task(&Self::TMDiscussion)},
        {"TMOfficeMetting", task(&Self::TMOfficeMetting)},
        {"TMOfficeStartCEO", task(&Self::TMOfficeStartCEO)},
        {"TMTask_Marketing", task(&Self::TMTask_Marketing)},
        {"TMTask_Iniciative", task(&Self::TMTask_Iniciative)},
        {"TMTask_Rest", task(&Self::TMTask_Rest)},
        {"TMTask_Scouting", task(&Self::TMTask_Scouting)},
        {"TMTask_Train", task(&Self::TMTask_Train)},
        {"TMTask_NightSleep", task(&Self::TMTask_NightSleep)},
        {"TMTask_NightEat", task(&Self::TMTask_NightEat)},
        {"TMTask_IndividualSpeech", task(&Self::TMTask_IndividualSpeech)},
        {"TMTask_IndividualRelax", task(&Self::TMTask_IndividualRelax)},
        {"TMTask_SofaIdle", task(&Self::TMTask_SofaIdle)},
    };
    auto found = operations.find(operation);
    // For "TMTask_Train" and 2, the entry casts 2 to the training enum and, if it is defined,
    // fires the trigger of that name. True means that the operation ran, not that the animator
    // reacted.
    return found != operations.end() && found->second(*this, value);
}

}  // namespace characters
