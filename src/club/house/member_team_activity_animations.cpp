#include <string>

#include "characters/action_anchors.h"
#include "club/house/member_animator_controllers.h"

namespace house {

void addTeamActivityAnimations(engine::AnimatorController& controller) {
    if (controller.layers.empty()) return;
    engine::AnimatorLayer& base = controller.layers.front();
    // A training seat fires the trigger of its own name; the seated loop plays until the member
    // is sent back to idle.
    for (const auto& entry : enumEntries<ActionTriggerTraining>()) {
        const std::string name(entry.name);
        engine::AnimatorParameter trigger;
        trigger.name = name;
        trigger.type = engine::AnimatorParameterType::Trigger;
        controller.parameters.push_back(trigger);
        engine::AnimatorState seated;
        seated.name = name;
        seated.length = 4.0f;
        seated.loop = true;
        base.states.push_back(seated);
        engine::AnimatorTransition toSeat;
        toSeat.to = name;
        toSeat.trigger = name;
        base.transitions.push_back(toSeat);
    }
    // Played by force when a member sits down at his own computer.
    engine::AnimatorState computer;
    computer.name = "PC_Idle";
    computer.length = 4.0f;
    computer.loop = true;
    base.states.push_back(computer);
}

}  // namespace house
