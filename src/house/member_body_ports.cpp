#include "house/member_body_ports.h"

#include "engine/core/log.h"

namespace house {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

template <class Port, class NotBuilt>
std::shared_ptr<Port>& installed() {
    static std::shared_ptr<Port> port = std::make_shared<NotBuilt>();
    return port;
}

template <class Port, class NotBuilt>
void install(std::shared_ptr<Port> port) {
    installed<Port, NotBuilt>() = port ? std::move(port) : std::make_shared<NotBuilt>();
}

}  // namespace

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
