/*
 * Holds one process-wide pointer to the walk port, which starts at a fallback that only logs
 * warnings.
 */
#include "core/player/walk_ports.h"

#include "engine/core/log.h"

namespace core {

namespace {

UninstalledWalkPort& uninstalled() {
    static UninstalledWalkPort port;
    return port;
}

WalkPort*& current() {
    static WalkPort* port = &uninstalled();
    return port;
}

}  // namespace

WalkPort::PropTarget UninstalledWalkPort::propOf(engine::GameObject&) {
    engine::Log::warning("No walk port installed: GamePropBase.StartAction");
    // An empty result has hasProp false, which makes a walk aim at the object itself.
    return {};
}

void UninstalledWalkPort::MoveTo(PawnLocomotionController*, engine::Vec3, const engine::Quat*) {
    engine::Log::warning("No walk port installed: PawnLocomotionController.MoveTo");
}

WalkPort& walkPort() {
    return *current();
}

// Null brings back the fallback, so walkPort() has an object to dereference. The port is not owned
// and must outlive its use.
void setWalkPort(WalkPort* port) {
    current() = port ? port : &uninstalled();
}

}  // namespace core
