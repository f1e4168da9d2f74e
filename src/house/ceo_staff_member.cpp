#include "house/ceo_staff_member.h"

#include "engine/core/log.h"

void CEOStaffMember::ManageEvent(const BaseEventPtr&) {
    engine::Log::error("NOT BUILT: CEOStaffMember.ManageEvent");
}
