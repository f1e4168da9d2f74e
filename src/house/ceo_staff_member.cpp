#include "house/ceo_staff_member.h"

#include "engine/core/log.h"

namespace house {

void CEOStaffMember::ManageEvent(const core::BaseEventPtr&) {
    engine::Log::error("NOT BUILT: CEOStaffMember.ManageEvent");
}

}  // namespace house
