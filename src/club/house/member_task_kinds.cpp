#include "club/house/member_task_kinds.h"

#include "base/club/ceo_types.h"
#include "base/house/house_types.h"
#include "club/house/member_events.h"
#include "club/house/member_states.h"
#include "club/house/tm_state_base.h"
#include "club/house/tm_state_free_day.h"

namespace house {

namespace {

// The outing a free day was ordered with, for a state that keeps its order.
std::optional<std::string> orderedOuting(const core::BaseState& state) {
    if (auto* freeDay = dynamic_cast<const TMState_FreeDay*>(&state))
        return enumName(freeDay->Substate);
    auto* shell = dynamic_cast<const TMState_Named*>(&state);
    if (!shell) return std::nullopt;
    if (auto* outing = dynamic_cast<const TMFreeDayEvent*>(shell->injectedEvent.get()))
        return outing->substate;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> individualTaskKind(const core::BaseState& state) {
    auto* memberState = dynamic_cast<const TMState_Base*>(&state);
    if (!memberState) return std::nullopt;
    const std::string name = memberState->GetName();
    // A relax and a talk keep their kind as the number the save stores.
    if (name == "Relax" || name == "StaffSpeech") {
        std::optional<int> kind = memberState->SavedSubType();
        if (!kind) return std::nullopt;
        return name == "Relax" ? enumName(static_cast<CEOMemberRelaxType>(*kind))
                               : enumName(static_cast<club::CEOStaffType>(*kind));
    }
    if (name == "FreeDay") return orderedOuting(state);
    return std::nullopt;
}

}  // namespace house
