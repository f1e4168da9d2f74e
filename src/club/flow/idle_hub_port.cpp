/*
 * Answers each intro camera request by logging it as not built; both queries return false, so
 * callers see no intro rig.
 */
#include "club/flow/idle_hub_port.h"

namespace club {

bool NotBuiltIdleHubPort::startIntroHouseCamera() {
    base::notBuilt("CameraManager.EnableIntroHouseCamera");
    return false;
}
bool NotBuiltIdleHubPort::hasIntroHouseCamera() {
    base::notBuilt("CameraManager.HasIntroHouseCamera");
    return false;
}
void NotBuiltIdleHubPort::destroyIntroHouseCamera() {
    base::notBuilt("CameraManager.DestroyIntroHouseCamera");
}

}  // namespace club
