/*
 * Asks a CEOStaffMember whether it is busy; other staff are logged and reported as free.
 */
#include "base/ports/port_slot.h"
#include "house/ceo_staff_member.h"
#include "house/member_club_house_port.h"

namespace house {

bool MemberClubHousePort::isStaffBusy(DB::ClubStaff& staff) {
    if (auto* own = dynamic_cast<CEOStaffMember*>(&staff)) return own->IsBusy();
    base::notBuilt("CEOStaffMember.IsBusy");
    return false;
}

}  // namespace house
