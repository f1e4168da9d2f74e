#include "house/social_npc_ports.h"

#include "house/port_slot.h"

namespace house {
void NotBuiltSocialNPCBodyPort::SetTrigger(NPCController&, const std::string&) {
    notBuilt("NPCLocomotionController.SetTrigger");
}

void NotBuiltSocialNPCBodyPort::ToIdle(NPCController&) {
    notBuilt("NPCLocomotionController.ToIdle");
}

void NotBuiltSocialNPCBodyPort::ResetIdleTrigger(NPCController&) {
    notBuilt("NPCLocomotionController.ResetIdleTrigger");
}

void NotBuiltSocialNPCBodyPort::ResetSitDown(NPCController&) {
    notBuilt("NPCLocomotionController.ResetSitDown");
}

void NotBuiltSocialNPCBodyPort::ResetGab(NPCController&) {
    notBuilt("NPCLocomotionController.ResetGab");
}

void NotBuiltSocialNPCBodyPort::ToCinema(NPCController&) {
    notBuilt("NPCLocomotionController.ToCinema");
}

void NotBuiltSocialNPCBodyPort::Gab(NPCController&) {
    notBuilt("NPCLocomotionController.Gab");
}

void NotBuiltSocialNPCBodyPort::GabStyle(NPCController&, int) {
    notBuilt("NPCLocomotionController.GabStyle");
}

void NotBuiltSocialNPCBodyPort::Dance(NPCController&) {
    notBuilt("NPCLocomotionController.Dance");
}

void NotBuiltSocialNPCBodyPort::Flirt(NPCController&) {
    notBuilt("NPCLocomotionController.Flirt");
}

void NotBuiltSocialNPCBodyPort::Drink(NPCController&) {
    notBuilt("NPCLocomotionController.Drink");
}

void NotBuiltSocialNPCBodyPort::SitDown(NPCController&) {
    notBuilt("NPCLocomotionController.SitDown");
}

void NotBuiltSocialNPCBodyPort::SleepTogether(NPCController&, bool) {
    notBuilt("NPCLocomotionController.SleepTogether");
}

void NotBuiltSocialNPCBodyPort::Talk(NPCController&) {
    notBuilt("NPCLocomotionController.Talk");
}

void NotBuiltSocialNPCBodyPort::SetTalkStyle(NPCController&, int) {
    notBuilt("NPCLocomotionController.SetTalkStyle");
}

void NotBuiltSocialNPCBodyPort::ToLoverKiss(NPCController&) {
    notBuilt("NPCLocomotionController.ToLoverKiss");
}

void NotBuiltSocialNPCBodyPort::SetAnimatorController(NPCController&, const std::string&) {
    notBuilt("NPCLocomotionController.SetAnimatorController");
}

std::string NotBuiltSocialNPCBodyPort::GetAnimatorController(NPCController&) {
    notBuilt("NPCLocomotionController.GetAnimatorController");
    return {};
}

bool NotBuiltSocialNPCBodyPort::IsStopped(NPCController&) {
    notBuilt("NPCLocomotionController.IsStopped");
    return false;
}

void NotBuiltSocialNPCBodyPort::Stop(NPCController&, bool) {
    notBuilt("NPCLocomotionController.Stop");
}

void NotBuiltSocialNPCBodyPort::AttachPCParts(NPCController&, GamePropComputer_Base*) {
    notBuilt("NPCLocomotionController.AttachPCParts");
}

void NotBuiltSocialNPCBodyPort::DetachPCParts(NPCController&) {
    notBuilt("NPCLocomotionController.DetachPCParts");
}

void NotBuiltSocialNPCBodyPort::AttachMobile(NPCController&) {
    notBuilt("NPCLocomotionController.AttachMobile");
}

void NotBuiltSocialNPCBodyPort::DetachMobile(NPCController&) {
    notBuilt("NPCLocomotionController.DetachMobile");
}

void NotBuiltSocialNPCBodyPort::FlirtGood(NPCController&) {
    notBuilt("NPCLocomotionController.FlirtGood");
}

void NotBuiltSocialNPCBodyPort::FlirtBad(NPCController&) {
    notBuilt("NPCLocomotionController.FlirtBad");
}

void NotBuiltSocialNPCBodyPort::FlirtKissGood(NPCController&) {
    notBuilt("NPCLocomotionController.FlirtKissGood");
}

void NotBuiltSocialNPCBodyPort::FlirtKissBad(NPCController&) {
    notBuilt("NPCLocomotionController.FlirtKissBad");
}

void NotBuiltSocialNPCBodyPort::SetSocialWalkableAreaMask(NPCController&) {
    notBuilt("NPCLocomotionController.SetSocialWalkableAreaMask");
}

void NotBuiltSocialNPCBodyPort::SetGamerWalkableAreaMask(NPCController&) {
    notBuilt("NPCLocomotionController.SetGamerWalkableAreaMask");
}

void NotBuiltSocialNPCBodyPort::LookAtDirection(NPCController&, engine::Quat) {
    notBuilt("NPCLocomotionController.LookAtDirection");
}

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
bool NotBuiltSocialNPCSpawnerPort::IsInForbidenArea(engine::Vec3) {
    notBuilt("GameMode_SpawnerManager.IsInForbidenArea");
    return false;
}
void NotBuiltSocialNPCSpawnerPort::RemoveNPC(SocialNPCController&) {
    notBuilt("GameMode_SpawnerManager.RemoveNPC");
}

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
    return *installed<SocialNPCBodyPort, NotBuiltSocialNPCBodyPort>();
}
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
    install<SocialNPCBodyPort, NotBuiltSocialNPCBodyPort>(std::move(port));
}
void installNavigationSamplePort(std::shared_ptr<NavigationSamplePort> port) {
    install<NavigationSamplePort, NotBuiltNavigationSamplePort>(std::move(port));
}
void installSocialNPCSpawnerPort(std::shared_ptr<SocialNPCSpawnerPort> port) {
    install<SocialNPCSpawnerPort, NotBuiltSocialNPCSpawnerPort>(std::move(port));
}
void installSocialNPCLooksPort(std::shared_ptr<SocialNPCLooksPort> port) {
    install<SocialNPCLooksPort, NotBuiltSocialNPCLooksPort>(std::move(port));
}

}  // namespace house
