// The house ports that stand for a character's locomotion: each call goes to the
// NPCLocomotionController on the character's object; a character without one is warned about.

#include <memory>
#include <string>

#include "characters/customizer.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/gamer_npc_ports.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_individual_ports.h"
#include "club/house/member_presence_ports.h"
#include "club/house/member_task_ports.h"
#include "club/house/npc_controller.h"
#include "club/house/staff_ports.h"
#include "data/ports/character_parts_port.h"
#include "engine/core/log.h"

namespace house {

using characters::NPCLocomotionController;

namespace {

// The character's locomotion; none, with a warning naming the operation, when it has none.
NPCLocomotionController* locomotionOf(engine::Component& character, const char* operation) {
    // The search takes in child objects too, so the controller may sit on the character's body
    // below the component passed in.
    auto* locomotion = character.gameObject().getComponentInChildren<NPCLocomotionController>(true);
    // The warning is logged on each failed lookup, so an operation repeated on a character without
    // locomotion fills the log. The null is still returned, and the callers here test it before
    // use.
    if (!locomotion)
        engine::Log::warning(character.gameObject().name() +
                             " has no NPCLocomotionController for " + operation);
    return locomotion;
}

}  // namespace

// --- walks, turns and warps ---

void CharacterPartsPort::moveTo(NPCController& npc, engine::Vec3 destination,
                                const engine::Quat* endRotation, std::function<void()> arrived) {
    // Without a controller the walk is dropped and arrived is not run, so a caller must not count
    // on the callback as its only way forward.
    NPCLocomotionController* locomotion = locomotionOf(npc, "MoveTo");
    if (!locomotion) return;
    // The controller reports arrival with the character as argument while the port's callback
    // takes none, so this wrapper drops it. The inner test matters because calling an empty
    // std::function throws.
    auto done = [arrived = std::move(arrived)](NPCController*) {
        if (arrived) arrived();
    };
    // A null endRotation selects the overload without a final facing; a given one is dereferenced
    // here and passed along with the destination.
    if (endRotation)
        locomotion->MoveTo(destination, *endRotation, done, nullptr);
    else
        locomotion->MoveTo(destination, done, nullptr);
}

void CharacterPartsPort::lookAt(NPCController& npc, engine::Vec3 target,
                                std::function<void()> done) {
    // The warning for a missing controller says LookAtMe, which is the word to search for in the
    // log. In that case done is not run.
    NPCLocomotionController* locomotion = locomotionOf(npc, "LookAtMe");
    if (!locomotion) return;
    // The facing is worked out once from where both stand now, so a target that moves later is not
    // followed. A character at (1, 0, 1) with its target at (1, 0, 4) turns along (0, 0, 3).
    locomotion->LookAtDirection(core::lookRotation(target - npc.transform().position()),
                                std::move(done));
}

void CharacterPartsPort::warpTo(NPCController& npc, engine::Vec3 position,
                                const engine::Quat* rotation) {
    // With no controller neither the position nor the rotation is changed, even though the
    // rotation is set on the transform and not through the controller.
    NPCLocomotionController* locomotion = locomotionOf(npc, "WarpTo");
    if (!locomotion) return;
    locomotion->WarpTo(position);
    // Applied after the warp, so the given rotation is the last one written. A null leaves the
    // facing as the warp left it.
    if (rotation) npc.transform().setRotation(*rotation);
}

void CharacterPartsPort::setAnimationSpeed(NPCController& npc, float speed) {
    // Looks the controller up directly and not through locomotionOf, so a character without one is
    // passed over with no warning.
    if (auto* locomotion = npc.gameObject().getComponentInChildren<NPCLocomotionController>(true))
        locomotion->SetAnimatorSpeed(speed);
}

// --- a member's breaks, effects and hooks ---

void MemberLocomotionPort::DisableBreaks(engine::Component& character) {
    // The pointer declared in the condition is both lookup and guard, a form most ports below
    // share: with no controller the call does nothing beyond the warning.
    if (auto* locomotion = locomotionOf(character, "DisableBreaks")) locomotion->DisableBreaks();
}

void MemberLocomotionPort::DestroyFX(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "DestroyFX")) locomotion->DestroyFX();
}

engine::Transform* MemberLocomotionPort::GetPropAnchor(engine::Component& character,
                                                       PawnPropAnchor anchor) {
    // Callers have to handle null: it comes back when there is no controller, and whatever the
    // controller itself answers is passed on unchanged.
    auto* locomotion = locomotionOf(character, "GetPropAnchor");
    return locomotion ? locomotion->GetPropAnchor(anchor) : nullptr;
}

// --- a member's tasks ---

void MemberTaskBodyPort::ToIdle(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "ToIdle")) locomotion->ToIdle();
}

void MemberTaskBodyPort::ResetIdleTrigger(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "ResetIdleTrigger"))
        locomotion->ResetIdleTrigger();
}

void MemberTaskBodyPort::ResetAllTriggers(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "ResetAllTriggers"))
        locomotion->ResetAllTriggers();
}

void MemberTaskBodyPort::Drink(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "Drink")) locomotion->Drink();
}

void MemberTaskBodyPort::PlayTaskAnimation(engine::Component& character,
                                           const std::string& animation, int variant) {
    // Two different failures are logged. A missing controller is reported by the lookup, and the
    // && then skips the second warning; a controller that returns false for the trigger is
    // reported here. For animation "Type" and variant 2 the text starts "No task trigger Type 2
    // for".
    auto* locomotion = locomotionOf(character, "PlayTaskAnimation");
    if (locomotion && !locomotion->PlayTaskTrigger(animation, variant))
        engine::Log::warning("No task trigger " + animation + " " + std::to_string(variant) +
                             " for " + character.gameObject().name());
}

void MemberTaskBodyPort::SetCEOBreaks(engine::Component& character, float seconds,
                                      float variation) {
    // Both values go through as given; no range is checked at this level.
    if (auto* locomotion = locomotionOf(character, "SetCEOBreaks"))
        locomotion->SetCEOBreaks(seconds, variation);
}

void MemberTaskBodyPort::EnableBreaks(engine::Component& character, const std::string& breakName,
                                      int variants) {
    if (auto* locomotion = locomotionOf(character, "EnableBreaks"))
        locomotion->EnableBreaks(breakName, variants);
}

void MemberTaskBodyPort::Execute_InstanciateObject(engine::Component& character,
                                                   PawnPropAnchor anchor,
                                                   const std::string& prefab) {
    // LooksSpawnPort::placeProp at the end of the file uses the same controller call, so a change
    // in how it treats anchor or prefab reaches spawn props as well as tasks.
    if (auto* locomotion = locomotionOf(character, "Execute_InstanciateObject"))
        locomotion->Execute_InstanciateObject(anchor, prefab);
}

void MemberTaskBodyPort::Execute_DeleteInstanciatedObject(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "Execute_DeleteInstanciatedObject"))
        locomotion->Execute_DeleteInstanciatedObject();
}

void MemberTaskBodyPort::AttachInstanciatedRelaxObject(engine::Component& character,
                                                       engine::GameObject* object) {
    // The port keeps no hold on the object and passes a null on as it is.
    if (auto* locomotion = locomotionOf(character, "AttachInstanciatedRelaxObject"))
        locomotion->AttachInstanciatedRelaxObject(object);
}

void MemberTaskBodyPort::DetachInstanciatedRelaxObject(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "DetachInstanciatedRelaxObject"))
        locomotion->DetachInstanciatedRelaxObject();
}

// --- a member's hands ---

void MemberHandsPort::AttachPCPartsPre(engine::Component& character,
                                       GamePropComputer_Base& computer) {
    // Members attach in two separate calls, so the caller decides what happens between Pre and
    // Post; the staff port below runs both at once. The reference becomes a pointer that is not
    // null.
    if (auto* locomotion = locomotionOf(character, "AttachPCPartsPre"))
        locomotion->AttachPCPartsPre(&computer);
}

void MemberHandsPort::AttachPCPartsPost(engine::Component& character) {
    // No computer is passed here; only the Pre call receives one.
    if (auto* locomotion = locomotionOf(character, "AttachPCPartsPost"))
        locomotion->AttachPCPartsPost();
}

void MemberHandsPort::DetachPCPartsPre(engine::Component& character) {
    // Detaching is split in the same way as attaching, and each half looks the controller up
    // afresh.
    if (auto* locomotion = locomotionOf(character, "DetachPCPartsPre"))
        locomotion->DetachPCPartsPre();
}

void MemberHandsPort::DetachPCPartsPost(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "DetachPCPartsPost"))
        locomotion->DetachPCPartsPost();
}

void MemberHandsPort::AttachMobile(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "AttachMobile")) locomotion->AttachMobile();
}

void MemberHandsPort::DetachMobile(engine::Component& character) {
    if (auto* locomotion = locomotionOf(character, "DetachMobile")) locomotion->DetachMobile();
}

void MemberHandsPort::ForcePlayState(engine::Component& character, const std::string& state) {
    if (auto* locomotion = locomotionOf(character, "ForcePlayState"))
        locomotion->ForcePlayState(state);
}

void MemberIndividualTaskPort::AttachMobile(CEOTeamMember& member) {
    // Goes to the member's own method, so no lookup and no warning happen here, unlike the
    // AttachMobile of MemberHandsPort.
    member.AttachMobile();
}

// --- staff ---

void StaffBodyPort::ForceIdle(CEOStaffMember& staff) {
    if (auto* locomotion = locomotionOf(staff, "ForceIdle")) locomotion->ForceIdle();
}

void StaffBodyPort::AttachPCParts(CEOStaffMember& staff, GamePropComputer_Base& computer) {
    // One lookup serves both halves, so a missing controller gives a single warning, under the
    // name AttachPCParts, and neither half runs.
    if (auto* locomotion = locomotionOf(staff, "AttachPCParts")) {
        // Pre has to come before Post, as it is the call that hands over the computer.
        locomotion->AttachPCPartsPre(&computer);
        locomotion->AttachPCPartsPost();
    }
}

void StaffBodyPort::DetachPCParts(CEOStaffMember& staff) {
    if (auto* locomotion = locomotionOf(staff, "DetachPCParts")) {
        // The same order as for attaching, with nothing between the two halves.
        locomotion->DetachPCPartsPre();
        locomotion->DetachPCPartsPost();
    }
}

void StaffBodyPort::AttachMobile(CEOStaffMember& staff) {
    if (auto* locomotion = locomotionOf(staff, "AttachMobile")) locomotion->AttachMobile();
}

void StaffBodyPort::DetachMobile(CEOStaffMember& staff) {
    if (auto* locomotion = locomotionOf(staff, "DetachMobile")) locomotion->DetachMobile();
}

// --- gamers ---

void GamerNPCPort::SetPlayPCBreak(NPCController& npc, int playBreak) {
    if (auto* locomotion = locomotionOf(npc, "SetPlayPCBreak"))
        locomotion->SetPlayPCBreak(playBreak);
}

}  // namespace house

// A prop a spawn point hands over, on its body hook.
void characters::LooksSpawnPort::placeProp(house::NPCController& owner,
                                           const house::SpawnPoint_Prop& prop) {
    // The helper lives in an unnamed namespace inside house, so it can be reached with house::
    // from this source file only; moving this function elsewhere would need another lookup. A
    // missing controller means the prop is not placed, with a warning.
    if (auto* locomotion = house::locomotionOf(owner, "Execute_InstanciateObject"))
        locomotion->Execute_InstanciateObject(prop.pawnAnchor, prop.prefab);
}
