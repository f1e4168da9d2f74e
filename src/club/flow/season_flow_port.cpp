#include "club/flow/season_flow_port.h"

#include <string>

namespace club {

void NotBuiltSeasonFlowPort::showTimeLapse(float, float, float) {
    base::notBuilt("GameMode_GUIManager.ShowCEOTimeLapse");
}
void NotBuiltSeasonFlowPort::showTimeLapseSeason(float, float, float) {
    base::notBuilt("GameMode_GUIManager.ShowCEOTimeLapseSeason");
}
void NotBuiltSeasonFlowPort::refreshInterSeasonHud() {
    base::notBuilt("UICEOHUD_Pretemporada.Refresh");
}
void NotBuiltSeasonFlowPort::moveCameraToMeetingArea() {
    base::notBuilt("CameraManager.MoveToMettingOfficeAnchor");
}
void NotBuiltSeasonFlowPort::setCinematicType(int type) {
    base::notBuilt("CinematicsManager.SetCinematicType " + std::to_string(type));
}

}  // namespace club
