#include "core/player/walk_ports.h"

#include "engine/core/log.h"

namespace core {

namespace {

NotBuiltWalkPort& notBuilt() {
    static NotBuiltWalkPort port;
    return port;
}

WalkPort*& current() {
    static WalkPort* port = &notBuilt();
    return port;
}

}  // namespace

WalkPort::PropTarget NotBuiltWalkPort::propOf(engine::GameObject&) {
    engine::Log::info("NOT BUILT: GamePropBase.StartAction");
    return {};
}

void NotBuiltWalkPort::MoveTo(PawnLocomotionController*, engine::Vec3, const engine::Quat*) {
    engine::Log::info("NOT BUILT: PawnLocomotionController.MoveTo");
}

WalkPort& walkPort() {
    return *current();
}

void setWalkPort(WalkPort* port) {
    current() = port ? port : &notBuilt();
}

}  // namespace core
