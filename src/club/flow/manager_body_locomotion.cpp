/*
 * Defines the FlowPort methods that have a shared body, so a derived port inherits talk style,
 * triggers and turns without overriding them. Each one finds the locomotion controller on the
 * manager's body or its children and forwards the request, or drops it when there is none.
 */
#include "characters/npc/npc_locomotion_controller.h"
#include "club/flow/flow_ports.h"
#include "club/house/ceo_staff_member.h"
#include "engine/core/log.h"

namespace club {

namespace {

// The body's locomotion; none, with a warning naming the operation, when it has none.
characters::NPCLocomotionController* locomotionOf(house::CEOStaffMember& body,
                                                  const char* operation) {
    auto* locomotion =
        body.gameObject().getComponentInChildren<characters::NPCLocomotionController>(true);
    if (!locomotion)
        engine::Log::warning(body.gameObject().name() + " has no NPCLocomotionController for " +
                             operation);
    // Null after the warning, so a caller must test the result before using it, as the three
    // methods below do.
    return locomotion;
}

}  // namespace

void FlowPort::setTalkStyle(house::CEOStaffMember& body, int style) {
    if (auto* locomotion = locomotionOf(body, "SetTalkStyle")) locomotion->SetTalkStyle(style);
}

void FlowPort::setTrigger(house::CEOStaffMember& body, const std::string& trigger) {
    if (auto* locomotion = locomotionOf(body, "SetTrigger")) locomotion->SetTrigger(trigger);
}

void FlowPort::lookAtMe(house::CEOStaffMember& body, engine::Transform* target) {
    if (auto* locomotion = locomotionOf(body, "LookAtMe")) locomotion->LookAtMe(target, nullptr);
}

}  // namespace club
