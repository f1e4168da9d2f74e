/*
 * Keeps a member out of the house while a sponsor event lasts: entry moves him to the exit and
 * deactivates his object, OnExit activates it again, and the lock is held until a stop event or
 * the exit from the state.
 */
#include "club/house/tm_state_team_event.h"

#include "club/house/ceo_team_member.h"
#include "club/house/member_presence_ports.h"
#include "club/house/team_task_events.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"

namespace house {

void TMState_TeamEvent::InjectValues(const core::BaseEventPtr& e) {
    // The shared pointer keeps the order alive in this state; an order without an event state
    // clears the definition.
    auto order = std::dynamic_pointer_cast<TMTeamSponsorEventEvent>(e);
    if (!order) return;
    sponsorEventEvent = order;
    eventDefinition = order->eventState
                          ? DB::DAO::Ceo_List_Sponsors_Events->getByid(order->eventState->id_event)
                          : nullptr;
}

void TMState_TeamEvent::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    CEOTeamMember* member = teamMember();
    if (!member) return;
    member->DetachPCParts();
    member->DetachMobile();
    if (engine::Transform* exit = sceneExit().GetExitAnchor()) member->WarpTo(exit);
    started = true;
    member->gameObject().setActive(false);
}

void TMState_TeamEvent::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
    setLocked(true);
}

void TMState_TeamEvent::OnExit() {
    TMState_Base::OnExit();
    if (CEOTeamMember* member = teamMember()) {
        member->refreshTeamMemberBanInjuryState();
        member->gameObject().setActive(true);
    }
    setLocked(false);
}

void TMState_TeamEvent::Reset() {
    setLocked(false);
    started = false;
}

void TMState_TeamEvent::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) {
        // The lock goes first, since a locked state refuses the request for the idle area.
        setLocked(false);
        GoToIdleArea();
    }
}

}  // namespace house
