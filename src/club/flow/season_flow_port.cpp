#include "club/flow/season_flow_port.h"

#include <string>

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<SeasonFlowPort>& installed() {
    static std::shared_ptr<SeasonFlowPort> port = std::make_shared<NotBuiltSeasonFlowPort>();
    return port;
}

}  // namespace

void NotBuiltSeasonFlowPort::showTimeLapse(float, float, float) {
    notBuilt("GameMode_GUIManager.ShowCEOTimeLapse");
}
void NotBuiltSeasonFlowPort::showTimeLapseSeason(float, float, float) {
    notBuilt("GameMode_GUIManager.ShowCEOTimeLapseSeason");
}
void NotBuiltSeasonFlowPort::refreshInterSeasonHud() {
    notBuilt("UICEOHUD_Pretemporada.Refresh");
}
void NotBuiltSeasonFlowPort::moveCameraToMeetingArea() {
    notBuilt("CameraManager.MoveToMettingOfficeAnchor");
}
void NotBuiltSeasonFlowPort::setCinematicType(int type) {
    notBuilt("CinematicsManager.SetCinematicType " + std::to_string(type));
}

SeasonFlowPort& seasonFlowPort() {
    return *installed();
}

void installSeasonFlowPort(std::shared_ptr<SeasonFlowPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltSeasonFlowPort>();
}

}  // namespace club
