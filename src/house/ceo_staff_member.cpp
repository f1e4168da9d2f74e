/*
 * Ties a staff member to its table row by id and reads the staff type from the row's text; the
 * other methods only log an error.
 */
#include "house/ceo_staff_member.h"

#include <string>

#include "data/store/dao.h"
#include "engine/core/log.h"

namespace house {

void CEOStaffMember::Init(int idStaffBio) {
    idNPC = idStaffBio;
    staffData = DB::DAO::Ceo_Staff_State->getByid_staff(idStaffBio);
    // Without a row, idNPC is already set but staffType keeps its earlier value.
    if (!staffData) {
        engine::Log::warning("CEOStaffMember without staff row: " + std::to_string(idStaffBio));
        return;
    }
    staffType =
        parseEnum<club::CEOStaffType>(staffData->type.str()).value_or(club::CEOStaffType::None);
}

void CEOStaffMember::Customize() {
    engine::Log::error("NOT BUILT: NPCController.Customize");
}

void CEOStaffMember::ManageEvent(const core::BaseEventPtr&) {
    engine::Log::error("NOT BUILT: CEOStaffMember.ManageEvent");
}

}  // namespace house
