// A visitor's body: its calls on the NPCLocomotionController of its object, and the body the
// spawner mounts on the visitors' template.

#include <memory>
#include <string>

#include "characters/npc/npc_locomotion_controller.h"
#include "characters/npc/social_npc_main_transform_copy.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/npc_controller.h"
#include "club/house/social_npc_controller.h"
#include "club/house/spawner_ports.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator_controller.h"

namespace house {

using characters::NPCLocomotionController;

namespace {

// The visitor's locomotion; none, with a warning naming the operation, when it has none.
NPCLocomotionController* locomotionOf(NPCController& npc, const char* operation) {
    // The search takes in the visitor's children, inactive ones too. MountBody needs that: it runs
    // while a newly built visitor still hangs under an inactive holder, where a search of active
    // objects alone would find nothing.
    auto* locomotion = npc.gameObject().getComponentInChildren<NPCLocomotionController>(true);
    // A missing controller does not stop the callers: they skip the order, or give a fixed answer
    // when they have to return something.
    if (!locomotion)
        engine::Log::warning(npc.gameObject().name() + " has no NPCLocomotionController for " +
                             operation);
    return locomotion;
}

}  // namespace

// This order and the ones below share one pattern: the controller is looked up anew on each call
// and nothing is kept between calls, so a controller that appears later is found by the next
// order. An order that finds no controller is dropped after the warning and is not repeated later.
void SocialNPCBodyPort::SetTrigger(NPCController& npc, const std::string& trigger) {
    if (auto* locomotion = locomotionOf(npc, "SetTrigger")) locomotion->SetTrigger(trigger);
}
void SocialNPCBodyPort::ToIdle(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ToIdle")) locomotion->ToIdle();
}
void SocialNPCBodyPort::ResetIdleTrigger(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ResetIdleTrigger")) locomotion->ResetIdleTrigger();
}
void SocialNPCBodyPort::ResetSitDown(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ResetSitDown")) locomotion->ResetSitDown();
}
void SocialNPCBodyPort::ResetGab(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ResetGab")) locomotion->ResetGab();
}
void SocialNPCBodyPort::ToCinema(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ToCinema")) locomotion->ToCinema();
}
void SocialNPCBodyPort::Gab(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "Gab")) locomotion->Gab();
}
// The style number is passed on unchecked; which values mean something is up to the controller.
void SocialNPCBodyPort::GabStyle(NPCController& npc, int style) {
    if (auto* locomotion = locomotionOf(npc, "GabStyle")) locomotion->GabStyle(style);
}
void SocialNPCBodyPort::Dance(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "Dance")) locomotion->Dance();
}
void SocialNPCBodyPort::Flirt(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "Flirt")) locomotion->Flirt();
}
void SocialNPCBodyPort::Drink(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "Drink")) locomotion->Drink();
}
void SocialNPCBodyPort::SitDown(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "SitDown")) locomotion->SitDown();
}
// The flag is handed over as it is: false is still an order to the controller, not a skipped call.
void SocialNPCBodyPort::SleepTogether(NPCController& npc, bool together) {
    if (auto* locomotion = locomotionOf(npc, "SleepTogether")) locomotion->SleepTogether(together);
}
void SocialNPCBodyPort::Talk(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "Talk")) locomotion->Talk();
}
void SocialNPCBodyPort::SetTalkStyle(NPCController& npc, int style) {
    if (auto* locomotion = locomotionOf(npc, "SetTalkStyle")) locomotion->SetTalkStyle(style);
}
void SocialNPCBodyPort::ToLoverKiss(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "ToLoverKiss")) locomotion->ToLoverKiss();
}

void SocialNPCBodyPort::SetAnimatorController(NPCController& npc, const std::string& controller) {
    // The body is looked up before the path, so a visitor without one warns about the body and
    // loads nothing.
    auto* locomotion = locomotionOf(npc, "SetAnimatorController");
    if (!locomotion) return;
    // An unknown controller keeps the one playing (load warns about it).
    if (auto loaded = engine::AnimatorController::load(controller))
        locomotion->SetAnimatorController(std::move(loaded));
}

// Gives the name of the controller in place. The special visitors' pose controllers carry their
// resource path as their name, so for those the text can be handed back to SetAnimatorController
// to bring the pose back.
std::string SocialNPCBodyPort::GetAnimatorController(NPCController& npc) {
    auto* locomotion = locomotionOf(npc, "GetAnimatorController");
    auto controller = locomotion ? locomotion->GetAnimatorController() : nullptr;
    // An empty name covers two cases alike: no locomotion, or a locomotion without a controller.
    return controller ? controller->name : std::string();
}

bool SocialNPCBodyPort::IsStopped(NPCController& npc) {
    auto* locomotion = locomotionOf(npc, "IsStopped");
    // Without a locomotion the visitor counts as stopped, so code that waits for it to come to
    // rest is not held up by a body that cannot walk.
    return !locomotion || locomotion->IsStopped();
}
void SocialNPCBodyPort::Stop(NPCController& npc, bool resetPath) {
    if (auto* locomotion = locomotionOf(npc, "Stop")) locomotion->Stop(resetPath);
}
void SocialNPCBodyPort::AttachPCParts(NPCController& npc, GamePropComputer_Base* computer) {
    if (auto* locomotion = locomotionOf(npc, "AttachPCParts")) {
        // Both halves run back to back in one call. Only Pre is given the computer, so it has to
        // come before Post.
        locomotion->AttachPCPartsPre(computer);
        locomotion->AttachPCPartsPost();
    }
}
void SocialNPCBodyPort::DetachPCParts(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "DetachPCParts")) {
        // Detaching is split the same way, and no frame passes between the two halves.
        locomotion->DetachPCPartsPre();
        locomotion->DetachPCPartsPost();
    }
}
void SocialNPCBodyPort::AttachMobile(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "AttachMobile")) locomotion->AttachMobile();
}
void SocialNPCBodyPort::DetachMobile(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "DetachMobile")) locomotion->DetachMobile();
}
void SocialNPCBodyPort::FlirtGood(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "FlirtGood")) locomotion->FlirtGood();
}
void SocialNPCBodyPort::FlirtBad(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "FlirtBad")) locomotion->FlirtBad();
}
void SocialNPCBodyPort::FlirtKissGood(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "FlirtKissGood")) locomotion->FlirtKissGood();
}
void SocialNPCBodyPort::FlirtKissBad(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "FlirtKissBad")) locomotion->FlirtKissBad();
}
void SocialNPCBodyPort::SetSocialWalkableAreaMask(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "SetSocialWalkableAreaMask"))
        locomotion->SetSocialWalkableAreaMask();
}
void SocialNPCBodyPort::SetGamerWalkableAreaMask(NPCController& npc) {
    if (auto* locomotion = locomotionOf(npc, "SetGamerWalkableAreaMask"))
        locomotion->SetGamerWalkableAreaMask();
}
void SocialNPCBodyPort::LookAtDirection(NPCController& npc, engine::Quat rotation) {
    if (auto* locomotion = locomotionOf(npc, "LookAtDirection"))
        locomotion->LookAtDirection(rotation, nullptr);
}

// The body copy goes onto the visitor; a copy without its component is dropped.
void SpawnerCharactersPort::MountBody(SocialNPCController& npc, engine::GameObject& body) {
    // From here on the body is either mounted or destroyed. The Ref is taken before mounting
    // because ApplyNPCDefinition may use up the object; afterwards the holder is tested instead of
    // the plain reference.
    engine::Ref<engine::GameObject> holder(&body);
    auto* copy = body.getComponentInChildren<characters::SocialNPC_MainTransformCopy>(true);
    if (!copy) engine::Log::warning("Body " + body.name() + " has no SocialNPC_MainTransformCopy");
    // Without the copy component the lookup is skipped, so one warning is logged and not two, and
    // the null locomotion sends the body to its destruction below.
    NPCLocomotionController* locomotion = copy ? locomotionOf(npc, "ApplyNPCDefinition") : nullptr;
    if (locomotion) locomotion->ApplyNPCDefinition(*copy);
    // What is left of the copy goes, unless the copy was the body itself.
    engine::GameObject* mounted = locomotion ? locomotion->Anchor_mainCharacter.get() : nullptr;
    // Anchor_mainCharacter is read after mounting, so it shows what the visitor now wears. If it
    // is the body itself, as when mainchar names the whole body, the two pointers match and the
    // body stays. If only a part was taken, they differ and the leftover wrapper is destroyed.
    // Without a locomotion mounted is null and the whole body goes.
    if (holder && holder.get() != mounted) engine::destroy(holder.get());
}

}  // namespace house
