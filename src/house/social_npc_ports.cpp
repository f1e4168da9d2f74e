/*
 * Gives visiting characters access to replaceable ports for the body, navigation, spawner and
 * looks, each kept in a slot from port_slot.h. The NotBuilt methods here log the operation and
 * return none, null or false, so callers carry on as if nothing had been found.
 */
#include "house/social_npc_ports.h"

#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "house/port_slot.h"

namespace house {

// None is also the answer when no point of the mesh is near enough; only the log tells the two
// apart.
std::optional<engine::Vec3> NotBuiltNavigationSamplePort::SamplePosition(engine::Vec3, float, int) {
    notBuilt("NavMesh.SamplePosition");
    return std::nullopt;
}

SocialNPCController* NotBuiltSocialNPCSpawnerPort::GetRandomSocialNPC(int) {
    notBuilt("GameMode_SpawnerManager.GetRandomSocialNPC");
    return nullptr;
}
void NotBuiltSocialNPCSpawnerPort::ReleaseNPCSpawnPoint(NPCController&) {
    notBuilt("GameMode_SpawnerManager.ReleaseNPCSpawnPoint");
}
engine::Transform* NotBuiltSocialNPCSpawnerPort::GetExitAnchor() {
    notBuilt("GameMode_SpawnerManager.GetExitAnchor");
    return nullptr;
}
// False lets every point pass as allowed until a real spawner port is installed.
bool NotBuiltSocialNPCSpawnerPort::IsInForbidenArea(engine::Vec3) {
    notBuilt("GameMode_SpawnerManager.IsInForbidenArea");
    return false;
}
void NotBuiltSocialNPCSpawnerPort::RemoveNPC(SocialNPCController&) {
    notBuilt("GameMode_SpawnerManager.RemoveNPC");
}

// With false, a caller that asks first can skip the three record getters below, which return null
// here.
bool NotBuiltSocialNPCLooksPort::hasCustomizer(NPCController&) {
    notBuilt("Customizer");
    return false;
}
DB::CCharacter_BioPtr NotBuiltSocialNPCLooksPort::BioData(NPCController&) {
    notBuilt("Customizer.BioData");
    return nullptr;
}
DB::CCharacter_AspectPtr NotBuiltSocialNPCLooksPort::AspectData(NPCController&) {
    notBuilt("Customizer.AspectData");
    return nullptr;
}
DB::CCharacter_Aspect_MorphPtr NotBuiltSocialNPCLooksPort::AspectMorph(NPCController&) {
    notBuilt("Customizer.AspectMorph");
    return nullptr;
}

SocialNPCBodyPort& socialNPCBody() {
    return *installed<SocialNPCBodyPort, SocialNPCBodyPort>();
}
// The slot is a static inside a template, one for each pair of types. This accessor and its
// installer must name the same pair, or the installed port would land in a slot that is not read
// here.
NavigationSamplePort& navigationSample() {
    return *installed<NavigationSamplePort, NotBuiltNavigationSamplePort>();
}
SocialNPCSpawnerPort& socialNPCSpawner() {
    return *installed<SocialNPCSpawnerPort, NotBuiltSocialNPCSpawnerPort>();
}
SocialNPCLooksPort& socialNPCLooks() {
    return *installed<SocialNPCLooksPort, NotBuiltSocialNPCLooksPort>();
}
void installSocialNPCBodyPort(std::shared_ptr<SocialNPCBodyPort> port) {
    install<SocialNPCBodyPort, SocialNPCBodyPort>(std::move(port));
}
void installNavigationSamplePort(std::shared_ptr<NavigationSamplePort> port) {
    install<NavigationSamplePort, NotBuiltNavigationSamplePort>(std::move(port));
}
// Replacing the port releases the slot's share of the old one, so a reference taken earlier from
// socialNPCSpawner may no longer be valid.
void installSocialNPCSpawnerPort(std::shared_ptr<SocialNPCSpawnerPort> port) {
    install<SocialNPCSpawnerPort, NotBuiltSocialNPCSpawnerPort>(std::move(port));
}
void installSocialNPCLooksPort(std::shared_ptr<SocialNPCLooksPort> port) {
    install<SocialNPCLooksPort, NotBuiltSocialNPCLooksPort>(std::move(port));
}

}  // namespace house
