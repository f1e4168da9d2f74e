/*
 * Puts the club creation's static settings back to their defaults when the event bus on the same
 * object announces a new club. Enabling and starting both try to subscribe, and a flag keeps the
 * handler registered once until disabling removes it.
 */
#include "club/flow/create_team_extras.h"

#include "base/events/event_manager.h"
#include "core/events/save_events.h"

namespace club {

void ClubCreationExtrasReset::onEnable() {
    listen();
}

void ClubCreationExtrasReset::start() {
    listen();
}

void ClubCreationExtrasReset::listen() {
    // The bus of this object, not whichever bus is current while scenes change.
    auto* bus = gameObject().getComponent<core::GameMode_EventManager>();
    // Without a bus the flag stays false, so a later call can still subscribe.
    if (!bus || listening_) return;
    bus->addListener<core::ClubCreationStartedEvent>(
        this, &ClubCreationExtrasReset::onClubCreationStarted);
    listening_ = true;
}

void ClubCreationExtrasReset::onDisable() {
    if (!listening_) return;
    if (auto* bus = gameObject().getComponent<core::GameMode_EventManager>())
        bus->removeListener<core::ClubCreationStartedEvent>(
            this, &ClubCreationExtrasReset::onClubCreationStarted);
    listening_ = false;
}

void ClubCreationExtrasReset::onClubCreationStarted(core::ClubCreationStartedEvent&) {
    CEOState_CreateTeam_Extras::resetStatics();
}

}  // namespace club
