/*
 * Takes the order in InjectValues, which has to run before OnEnter: an event of another type
 * leaves the earlier order in place, and without an order no walk starts.
 */
#include "club/house/staff_state_goto.h"

#include "club/house/ceo_staff_member.h"

namespace house {

void SMState_GoTo::InjectValues(const core::BaseEventPtr& e) {
    if (auto order = std::dynamic_pointer_cast<TMGoToEvent>(e)) gotoEvent = order;
}

void SMState_GoTo::OnEnter() {
    SMState_Base::OnEnter();
    if (gotoEvent) MoveTowards(gotoEvent->position, gotoEvent->rotation);
}

void SMState_GoTo::OnArrive() {
    SMState_Base::OnArrive();
    if (CEOStaffMember* staff = staffMember()) staff->ManageEvent(std::make_shared<TMIdleEvent>());
}

}  // namespace house
