#include "club/house/ceo_staff_member.h"
#include "club/house/member_club_house_port.h"
#include "engine/core/log.h"

namespace house {

bool MemberClubHousePort::isStaffBusy(DB::ClubStaff& staff) {
    if (auto* own = dynamic_cast<CEOStaffMember*>(&staff)) return own->IsBusy();
    // Every hired staff member has a body in the house; a bare row is a wiring fault.
    engine::Log::error("No house body for CEOStaffMember.IsBusy");
    return false;
}

}  // namespace house
