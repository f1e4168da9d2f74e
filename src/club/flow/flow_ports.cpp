#include "club/flow/flow_ports.h"

#include "base/util/enum_util.h"
#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<FlowPort>& installed() {
    static std::shared_ptr<FlowPort> port = std::make_shared<NotBuiltFlowPort>();
    return port;
}

}  // namespace

bool NotBuiltFlowPort::isScreenOpen(GUIType) {
    notBuilt("GameMode_GUIManager.IsScreenOpen");
    return false;
}
void NotBuiltFlowPort::showScreen(GUIType) {
    notBuilt("GameMode_GUIManager.ShowGUI");
}
void NotBuiltFlowPort::closeScreen(GUIType) {
    notBuilt("GameMode_GUIManager.DisableGUI");
}
void NotBuiltFlowPort::showCEOAlert(const std::string&, const std::string&, bool,
                                    std::function<void(bool)>) {
    notBuilt("GameMode_GUIManager.ShowCEOAlert");
}
void NotBuiltFlowPort::showHireStaff(CEOStaffType) {
    notBuilt("GameMode_GUIManager.ShowCEOHireStaffGUI");
}
void NotBuiltFlowPort::showPlayerInfoStackable(int) {
    notBuilt("GameMode_GUIManager.ShowPlayerInfoStackable");
}
void NotBuiltFlowPort::setUpGamerScreen(GUIType guiType, int) {
    notBuilt("UIScreen.Init " + std::string(enumNameView(guiType)));
}
void NotBuiltFlowPort::setUpRivalTeam(int, bool) {
    notBuilt("UICEORivalTeam.Init");
}
void NotBuiltFlowPort::setUpTutorial(CEOMissionTutorial, bool) {
    notBuilt("UICEOTutorial.Init");
}
void NotBuiltFlowPort::setUpMemberScreen(GUIType guiType, house::CEOTeamMember*) {
    notBuilt("UIScreen.Init " + std::string(enumNameView(guiType)));
}
bool NotBuiltFlowPort::showRoundOneMessage() {
    notBuilt("GameMode_CEO.GetRoundOneMessagesToShow");
    return false;
}
void NotBuiltFlowPort::onDayFinished() {
    notBuilt("GameMode_CEO.OnDayFinished");
}
void NotBuiltFlowPort::defaultLocation() {
    notBuilt("DefaultLocationManager");
}
void NotBuiltFlowPort::warpTo(house::CEOStaffMember&, engine::Transform*) {
    notBuilt("CEOStaffMember.WarpTo");
}

FlowPort& flowPort() {
    return *installed();
}

void installFlowPort(std::shared_ptr<FlowPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltFlowPort>();
}

}  // namespace club
