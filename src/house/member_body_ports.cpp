/*
 * Connects house characters to their installed body ports and answers for the spawner while none
 * is installed.
 */
#include "house/member_body_ports.h"

#include "house/port_slot.h"

namespace house {

// Null is also the answer when every point is held, so callers must handle it in any case; only
// the log tells the two apart.
engine::Transform* NotBuiltMemberSpawnerPort::GetFreeNPCSpawnPoint(engine::Component&, bool) {
    notBuilt("GameMode_SpawnerManager.GetFreeNPCSpawnPoint");
    return nullptr;
}

MemberLocomotionPort& memberLocomotion() {
    return *installed<MemberLocomotionPort, MemberLocomotionPort>();
}
MemberSpawnerPort& memberSpawner() {
    return *installed<MemberSpawnerPort, NotBuiltMemberSpawnerPort>();
}
void installMemberLocomotionPort(std::shared_ptr<MemberLocomotionPort> port) {
    install<MemberLocomotionPort, MemberLocomotionPort>(std::move(port));
}
void installMemberSpawnerPort(std::shared_ptr<MemberSpawnerPort> port) {
    install<MemberSpawnerPort, NotBuiltMemberSpawnerPort>(std::move(port));
}

}  // namespace house
