#include "club/flow/match_day_ports.h"

namespace club {

void NotBuiltMatchDayPort::moveCameraTo(engine::GameObject&) {
    base::notBuilt("GameMode_CameraManager.MoveManCameraTo");
}

}  // namespace club
