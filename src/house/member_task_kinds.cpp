/*
 * Tells which kind of individual task a state carries, read from the event injected into it.
 */
#include "house/member_task_kinds.h"

#include "house/member_events.h"
#include "house/member_states.h"

namespace house {

std::optional<std::string> individualTaskKind(const core::BaseState& state) {
    auto* shell = dynamic_cast<const TMState_Named*>(&state);
    // Other states, and a named one without an event, have no kind.
    if (!shell || !shell->injectedEvent) return std::nullopt;
    const core::BaseEvent* order = shell->injectedEvent.get();
    const std::string name = shell->GetName();
    // The name picks the event type to try. When the order is of another type, the later names
    // fail to match and the result is none.
    if (name == "Relax")
        if (auto* relax = dynamic_cast<const TMRelaxEvent*>(order)) return relax->substate;
    if (name == "FreeDay")
        if (auto* outing = dynamic_cast<const TMFreeDayEvent*>(order)) return outing->substate;
    if (name == "StaffSpeech")
        if (auto* talk = dynamic_cast<const TMStaffSpeechEvent*>(order))
            return enumName(talk->staffType);
    return std::nullopt;
}

}  // namespace house
