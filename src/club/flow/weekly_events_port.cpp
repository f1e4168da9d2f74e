/*
 * Hands both calls to the house's weekly events manager, asking for the popup only when the
 * manager reports that a member's event is due.
 */
#include "club/flow/weekly_events_port.h"

#include "club/house/ceo_weekly_events_manager.h"

namespace club {

void HouseWeeklyEvents::checkWeeklyEvents() {
    house::CEOWeeklyEventsManager::Instance()->CheckWeeklyEvents();
}

void HouseWeeklyEvents::processDueWeeklyEvent() {
    house::CEOWeeklyEventsManager* events = house::CEOWeeklyEventsManager::Instance();
    if (events->isMemberWeeklyEventTime()) events->hasToShowTeamMemberEventPopup();
}

}  // namespace club
