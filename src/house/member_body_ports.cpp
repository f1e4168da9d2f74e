#include "house/member_body_ports.h"

#include "house/port_slot.h"

namespace house {
void NotBuiltMemberLocomotionPort::DisableBreaks(engine::Component&) {
    notBuilt("NPCLocomotionController.DisableBreaks");
}
void NotBuiltMemberLocomotionPort::DestroyFX(engine::Component&) {
    notBuilt("NPCLocomotionController.DestroyFX");
}
engine::Transform* NotBuiltMemberLocomotionPort::GetPropAnchor(engine::Component&,
                                                               PawnPropAnchor anchor) {
    notBuilt("NPCLocomotionController.GetPropAnchor " + enumName(anchor));
    return nullptr;
}

engine::Transform* NotBuiltMemberSpawnerPort::GetFreeNPCSpawnPoint(engine::Component&, bool) {
    notBuilt("GameMode_SpawnerManager.GetFreeNPCSpawnPoint");
    return nullptr;
}

MemberLocomotionPort& memberLocomotion() {
    return *installed<MemberLocomotionPort, NotBuiltMemberLocomotionPort>();
}
MemberSpawnerPort& memberSpawner() {
    return *installed<MemberSpawnerPort, NotBuiltMemberSpawnerPort>();
}
void installMemberLocomotionPort(std::shared_ptr<MemberLocomotionPort> port) {
    install<MemberLocomotionPort, NotBuiltMemberLocomotionPort>(std::move(port));
}
void installMemberSpawnerPort(std::shared_ptr<MemberSpawnerPort> port) {
    install<MemberSpawnerPort, NotBuiltMemberSpawnerPort>(std::move(port));
}

}  // namespace house
