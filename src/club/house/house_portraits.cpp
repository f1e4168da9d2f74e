// The house characters' portraits, answered by the portrait rig: an id's portrait for a
// registered visitor, a copy of the body on screen for everyone else.

#include <memory>

#include "characters/customizer.h"
#include "characters/photocall.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/member_presence_ports.h"
#include "club/house/npc_controller.h"
#include "club/house/staff_ports.h"
#include "data/characters/character_bio.h"
#include "data/ports/social_npc_ports.h"

namespace house {
namespace {

using characters::Photocall;

// The character's body: its looks builder's main character, else the object itself.
engine::GameObject& mainCharacter(engine::Component& character) {
    if (auto* looks = character.gameObject().getComponentInChildren<characters::Customizer>(true))
        if (engine::Transform* body = looks->GetMainChar()) return body->gameObject();
    return character.gameObject();
}

}  // namespace

void SocialNPCLooksPort::GetPhoto(int idNPC, PhotoCallback callback) {
    Photocall::GetPhoto(idNPC, std::move(callback), false, false,
                        characters::PhotocallPoseTypes::IDLE);
}

void SocialNPCLooksPort::GetMainCharacterPhoto(NPCController& npc, PhotoCallback callback) {
    Photocall::GetPhoto(mainCharacter(npc), std::move(callback));
}

void StaffScreenPort::GetPhoto(CEOStaffMember& staff, PortraitReady ready) {
    Photocall::GetPhoto(mainCharacter(staff), [ready](characters::PortraitSprite sprite) {
        if (!ready) return;
        // The menu takes the rig's own capture, which nothing else changes.
        ready(sprite ? std::const_pointer_cast<engine::Texture>(sprite->texture) : nullptr);
    });
}

void MemberHandsPort::GetPhoto(engine::Component& character, PortraitCallback callback) {
    Photocall::GetPhoto(mainCharacter(character), std::move(callback));
}

}  // namespace house
