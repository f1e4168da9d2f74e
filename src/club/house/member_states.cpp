/*
 * Stores the order given to a named state and derives its numeric sub-type.
 */
#include "club/house/member_states.h"

#include "base/house/house_types.h"
#include "club/house/member_events.h"

namespace house {

void TMState_Named::InjectValues(const core::BaseEventPtr& e) {
    injectedEvent = e;
    if (auto* relax = dynamic_cast<const TMRelaxEvent*>(e.get())) {
        // A substate that does not parse leaves the earlier sub-type in place, as do other orders.
        if (auto type = parseEnum<CEOMemberRelaxType>(relax->substate))
            subType_ = static_cast<int>(*type);
    } else if (auto* speech = dynamic_cast<const TMStaffSpeechEvent*>(e.get())) {
        subType_ = static_cast<int>(speech->staffType);
    }
}

}  // namespace house
