#include "club/flow/idle_hub_port.h"

#include <string>

#include "engine/core/log.h"
#include "house/ceo_weekly_events_manager.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<IdleHubPort>& installed() {
    static std::shared_ptr<IdleHubPort> port = std::make_shared<NotBuiltIdleHubPort>();
    return port;
}

}  // namespace

bool NotBuiltIdleHubPort::startIntroHouseCamera() {
    notBuilt("CameraManager.EnableIntroHouseCamera");
    return false;
}
bool NotBuiltIdleHubPort::hasIntroHouseCamera() {
    notBuilt("CameraManager.HasIntroHouseCamera");
    return false;
}
void NotBuiltIdleHubPort::destroyIntroHouseCamera() {
    notBuilt("CameraManager.DestroyIntroHouseCamera");
}
void NotBuiltIdleHubPort::processDueWeeklyEvent() {
    house::CEOWeeklyEventsManager* events = house::CEOWeeklyEventsManager::Instance();
    if (events->isMemberWeeklyEventTime()) events->hasToShowTeamMemberEventPopup();
}
void NotBuiltIdleHubPort::showSponsorEventStart() {
    notBuilt("HUD_CEO.pressetsParent.showSponsorEvent");
}

IdleHubPort& idleHubPort() {
    return *installed();
}

void installIdleHubPort(std::shared_ptr<IdleHubPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltIdleHubPort>();
}

}  // namespace club
