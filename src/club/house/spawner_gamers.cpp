/*
 * Finds characters in the spawner's list and turns plain visitors into gamers. SpawnNPCGamer takes
 * a registered character or a new one and, if it is not a gamer yet, passes it to convertToGamer,
 * which swaps the controller while the game object stays. The lookups by bio and at random read
 * the same list, so the swap has to replace the list entry as well.
 */
#include <cmath>

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/social_npc_controller.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/random.h"

namespace house {
namespace {

// The player's own bio id, from the saved variable; 0 while no player character exists.
int playerBioId() {
    auto row = core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::character_bio_id);
    return row ? static_cast<int>(std::trunc(row->Value)) : 0;
}

// A character without a state counts as idle, so one that has not entered a state yet can still be
// picked.
bool isIdle(const SocialNPCController& npc) {
    NPCState* state = npc.CurrentState();
    return !state || state->id == NPCState::Type::Idle;
}

}  // namespace

// The match is on the shared bio object, not on its id: a second object with equal contents finds
// nobody.
engine::Transform* GameMode_SpawnerManager::GetNPCByBio(
    const std::shared_ptr<DB::CCharacter_Bio>& bio) const {
    if (!bio) return nullptr;
    for (const auto& npc : spawnedNPCs)
        if (npc && npc->npcBio == bio) return &npc->transform();
    return nullptr;
}

GamerNPCController* GameMode_SpawnerManager::GetRandomGamerNPC(int exclude) const {
    std::vector<GamerNPCController*> idle;
    for (const auto& ref : spawnedNPCs) {
        auto* gamer = dynamic_cast<GamerNPCController*>(ref.get());
        if (!gamer || !gamer->enabled() || !gamer->initialized) continue;
        // Pass the asking gamer's id as exclude to keep him from being picked himself.
        if (gamer->idNPC == exclude || !isIdle(*gamer)) continue;
        idle.push_back(gamer);
    }
    if (idle.empty()) return nullptr;
    // The result is used as an index, so the upper bound has to be exclusive: with three idle
    // gamers the call is Range(0, 3) and the picks are 0, 1 or 2.
    return idle[engine::Random::Range(0, static_cast<int>(idle.size()))];
}

GamerNPCController* GameMode_SpawnerManager::SpawnNPCGamer(int id, engine::Transform* anchor) {
    int playerId = playerBioId();
    // The test for 0 matters: without a player character playerBioId gives 0, and a request for id
    // 0 would otherwise be refused as the player himself.
    if (playerId != 0 && id == playerId) return nullptr;
    dropDestroyed();
    // Just positive ids are looked up among those present; 0 and below go straight to a new
    // instance.
    SocialNPCController* npc = id > 0 ? registeredWithId(id) : nullptr;
    if (!npc) npc = GetNPCInstance(id);
    if (!npc) return nullptr;
    auto* gamer = dynamic_cast<GamerNPCController*>(npc);
    if (!gamer) gamer = convertToGamer(*npc);
    // The converted gamer is the character that must start not interactable.
    if (!NPCSCanInteract) gamer->canInteract = false;
    gamer->transform().setParent(nullptr, true);
    if (anchor) gamer->WarpTo(anchor);
    return gamer;
}

GamerNPCController* GameMode_SpawnerManager::convertToGamer(SocialNPCController& old) {
    // The old controller lets go of its prop and click registrations now: its destruction at
    // the end of the frame would otherwise withdraw the collider the gamer registers.
    old.setEnabled(false);
    auto* gamer = old.gameObject().addComponent<GamerNPCController>();
    // The id, start action and camera anchors are carried over before Customize and Init, so both
    // run on a controller that already has them.
    gamer->idNPC = old.idNPC;
    gamer->StartAction = old.StartAction;
    gamer->useEndingCameraAnchor = old.useEndingCameraAnchor;
    gamer->lerpCameraAnchor = old.lerpCameraAnchor;
    gamer->endingCameraAnchor = old.endingCameraAnchor;
    gamer->FlirtCameraAnchor = old.FlirtCameraAnchor;
    gamer->GabCameraAnchor = old.GabCameraAnchor;
    gamer->DanceCameraAnchor = old.DanceCameraAnchor;
    gamer->Customize();
    gamer->Init();
    // The old entry goes out before the gamer goes in, so the list does not hold two controllers
    // for one body.
    std::erase_if(spawnedNPCs, [&old](const engine::Ref<SocialNPCController>& entry) {
        return entry.get() == &old;
    });
    spawnedNPCs.emplace_back(gamer);
    // The old controller is still on the object until the frame ends, which is why SocialNPCOn
    // skips those with destruction requested. Callers must go on with the returned gamer, not with
    // the reference they passed.
    engine::destroy(&old);
    if (core::GameMode_Base* mode = core::GM::Get()) mode->RegisterGameProp(gamer);
    MakeClickable(*gamer);
    return gamer;
}

}  // namespace house
