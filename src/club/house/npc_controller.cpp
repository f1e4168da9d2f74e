/*
 * Handles the clicks, looks and movement of a house character. Customizing fills npcBio from
 * idNPC, and the context menu later takes its title from that record. Walking, turning and warping
 * are handed to the character parts port, and the outline work to the house view port.
 */
#include "club/house/npc_controller.h"

#include "club/flow/player_controller_ceo.h"
#include "club/house/house_view_port.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/ports/character_parts_port.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"

namespace house {

void NPCController::awake() {
    GamePropBase::awake();
    animator = gameObject().getComponent<engine::Animator>();
    engine::BoxCollider* box = gameObject().getComponent<engine::BoxCollider>();
    if (!box) box = gameObject().getComponentInChildren<engine::BoxCollider>(true);
    // With no box on the object or below it, m_collider stays as the base awake left it.
    if (box) m_collider = box;
}

void NPCController::Click() {
    logClick();
    becomeInteractingProp();
    ShowContextual();
}

void NPCController::ShowContextual() {
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (!builder) return;
    // Without a bio the builder keeps the title it had.
    if (npcBio) builder->setTitle(npcBio->Name.str());
    builder->Prepare();
    core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
}

void NPCController::Customize() {
    customize(false);
}

void NPCController::CustomizeGamerWithTShirt() {
    customize(true);
}

void NPCController::customize(bool withTeamShirt) {
    // Negative ids collapse to 0, which the port still dresses but which earns no "NPC_Social_"
    // name.
    if (idNPC < 1) idNPC = 0;
    CharacterPartsPort& parts = characterPartsPort();
    if (parts.hasLooksBuilder(*this)) {
        DB::CCharacter_BioPtr bio = parts.dressCharacter(*this, idNPC);
        if (idNPC != 0 && bio) gameObject().setName("NPC_Social_" + bio->Name.str());
        npcBio = bio;
        if (withTeamShirt) {
            // The shirt needs both the gamer's own record and a team; if either is missing, the
            // looks from dressCharacter stay.
            DB::CCharacter_BioPtr own = DB::DAO::Character_Bio->getByid(idNPC);
            DB::Ckyn_team_dataPtr team = DB::Ckyn_team_dataDAO::getTeamForGamer(idNPC);
            if (own && team) parts.SetTeamTShirt(*this, team->id.get(), own->sex);
        }
    } else {
        npcBio = DB::DAO::Character_Bio->getByid(idNPC);
    }
    // The bio name is appended to the current object name: id 7 with the name "Ana" becomes
    // "NPC_Social_Ana" above and "NPC_Social_Ana (Ana)" here.
    if (npcBio) gameObject().setName(gameObject().name() + " (" + npcBio->Name.str() + ")");
    // Comes after the dressing so that the outline takes in the renderers of the new looks.
    if (view::OutlineObject* own = outline.get()) houseViewPort().RefreshRenderers(*own);
}

void NPCController::MoveTo(engine::Transform* movementTarget, MoveToFinishedCallback callback) {
    // Without a target the callback is never called, so do not wait for it.
    if (!movementTarget) return;
    // The port receives the address of this local, which is valid only until the call returns.
    engine::Quat rotation = movementTarget->rotation();
    // Arrival may come after the character is destroyed; the callback then receives null instead
    // of a dangling pointer.
    engine::Ref<NPCController> self(this);
    characterPartsPort().moveTo(*this, movementTarget->position(), &rotation, [self, callback] {
        if (callback) callback(self.get());
    });
}

void NPCController::MoveTo(engine::Vec3 destiny, MoveToFinishedCallback callback) {
    engine::Ref<NPCController> self(this);
    // The null rotation means that no final facing is passed on.
    characterPartsPort().moveTo(*this, destiny, nullptr, [self, callback] {
        if (callback) callback(self.get());
    });
}

void NPCController::MoveTo(engine::Vec3 destiny, engine::Quat rotation) {
    characterPartsPort().moveTo(*this, destiny, &rotation, nullptr);
}

void NPCController::LookAtMe(engine::Transform* player, FinishedRotatingCallback callback) {
    if (!player) return;
    // The player's position is read once, so later movement does not change the turn.
    characterPartsPort().lookAt(*this, player->position(), std::move(callback));
}

void NPCController::WarpTo(engine::Transform* dest) {
    if (!dest) return;
    engine::Quat rotation = dest->rotation();
    characterPartsPort().warpTo(*this, dest->position(), &rotation);
}

void NPCController::WarpTo(engine::Vec3 pos) {
    characterPartsPort().warpTo(*this, pos, nullptr);
}

void NPCController::SetAnimationSpeed(float speed) {
    characterPartsPort().setAnimationSpeed(*this, speed);
}

void NPCController::HiglightPulse() {
    if (view::OutlineObject* own = outline.get()) houseViewPort().pulse(*own, 3);
}

}  // namespace house
