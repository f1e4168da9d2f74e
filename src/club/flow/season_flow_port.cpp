/*
 * Stands in for the cameras and cinematics by reporting each requested operation, the cinematic
 * one with its type number.
 */
#include "club/flow/season_flow_port.h"

#include <string>

namespace club {

void NotBuiltSeasonFlowPort::moveCameraToMeetingArea() {
    base::notBuilt("CameraManager.MoveToMettingOfficeAnchor");
}
void NotBuiltSeasonFlowPort::setCinematicType(int type) {
    base::notBuilt("CinematicsManager.SetCinematicType " + std::to_string(type));
}

}  // namespace club
