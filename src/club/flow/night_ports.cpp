#include "club/flow/night_ports.h"

#include <string>

#include "engine/core/log.h"
#include "house/ceo_weekly_events_manager.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<NightPort>& installed() {
    static std::shared_ptr<NightPort> port = std::make_shared<NotBuiltNightPort>();
    return port;
}

}  // namespace

void NotBuiltNightPort::restoreChosenSpeed() {
    notBuilt("UICEOHUD.SetCurrentMultiplier");
}
void NotBuiltNightPort::setAfterSummaryAction(std::function<void()>) {
    notBuilt("UICEOWeekSummary.SetAfterSummaryAction");
}
void NotBuiltNightPort::openLeague(int) {
    notBuilt("UICEOWeb.openLeague");
}
void NotBuiltNightPort::setMemberAnimationSpeed(house::CEOTeamMember&, float) {
    notBuilt("CEOTeamMember.SetAnimationSpeed");
}
void NotBuiltNightPort::checkWeeklyEvents() {
    house::CEOWeeklyEventsManager::Instance()->CheckWeeklyEvents();
}

NightPort& nightPort() {
    return *installed();
}

void installNightPort(std::shared_ptr<NightPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltNightPort>();
}

}  // namespace club
