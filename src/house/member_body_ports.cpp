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

void NotBuiltMemberLocomotionPort::SetAnimatorSpeed(engine::Component&, float) {
    notBuilt("NPCLocomotionController.SetAnimatorSpeed");
}
void NotBuiltMemberLocomotionPort::SetAnimatorController(engine::Component&,
                                                         const std::string& path) {
    notBuilt("NPCLocomotionController.SetAnimatorController " + path);
}
void NotBuiltMemberLocomotionPort::MoveTo(engine::Component&, const engine::Vec3&,
                                          const engine::Quat&) {
    notBuilt("NPCLocomotionController.MoveTo");
}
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

bool NotBuiltMemberLooksPort::Customize(engine::Component&, int characterId) {
    notBuilt("Customizer.Init " + std::to_string(characterId));
    return false;
}

engine::Transform* NotBuiltMemberSpawnerPort::GetFreeNPCSpawnPoint(engine::Component&, bool) {
    notBuilt("GameMode_SpawnerManager.GetFreeNPCSpawnPoint");
    return nullptr;
}

MemberLocomotionPort& memberLocomotion() {
    return *installed<MemberLocomotionPort, NotBuiltMemberLocomotionPort>();
}
MemberLooksPort& memberLooks() {
    return *installed<MemberLooksPort, NotBuiltMemberLooksPort>();
}
MemberSpawnerPort& memberSpawner() {
    return *installed<MemberSpawnerPort, NotBuiltMemberSpawnerPort>();
}
void installMemberLocomotionPort(std::shared_ptr<MemberLocomotionPort> port) {
    install<MemberLocomotionPort, NotBuiltMemberLocomotionPort>(std::move(port));
}
void installMemberLooksPort(std::shared_ptr<MemberLooksPort> port) {
    install<MemberLooksPort, NotBuiltMemberLooksPort>(std::move(port));
}
void installMemberSpawnerPort(std::shared_ptr<MemberSpawnerPort> port) {
    install<MemberSpawnerPort, NotBuiltMemberSpawnerPort>(std::move(port));
}

}  // namespace house
