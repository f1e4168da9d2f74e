/*
 * Builds characters from the template prefab and places them in the scene under the spawner's
 * care. SpawnNPC first looks for a registered character with the same id and moves it; otherwise
 * GetNPCInstance builds one, which is then registered in spawnedNPCs, dressed and warped. The
 * order inside GetNPCInstance matters, because a character must not wake before it has its body
 * and id.
 */
#include <cmath>

#include "base/view/context_option_type.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "club/house/spawner_ports.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace house {
namespace {

// The player's own bio id, from the saved variable; 0 while no player character exists.
int playerBioId() {
    auto row = core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::character_bio_id);
    // The saved value is a floating number, so its fraction is cut off: 41.9 gives id 41.
    return row ? static_cast<int>(std::trunc(row->Value)) : 0;
}

// The crowd's menu options of the current scene; empty without a crowd.
std::vector<view::ContextOptionType> crowdMenuOptions() {
    std::vector<view::ContextOptionType> options;
    core::GameMode_Base* mode = core::GM::Get();
    if (!mode || !mode->worldInfoParent) return options;
    auto* crowd = mode->worldInfoParent->getComponent<core::World_Info_CrowdSpawner>();
    if (!crowd) return options;
    for (view::ContextOptionType option : crowd->NPCContextMenuOptions)
        options.push_back(option);
    return options;
}

}  // namespace

SocialNPCController* GameMode_SpawnerManager::GetNPCInstance(int id) {
    // A spawner on its way out builds nothing, since new objects would outlive it.
    if (!alive() || destroyRequested() || gameObject().destroyRequested()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::get();
    if (!npcPrefab) {
        if (!runtime.hasPrefab(kTemplatePrefab)) {
            engine::Log::error(std::string("Missing character template ") + kTemplatePrefab);
            return nullptr;
        }
        // The inactive holder the characters are built under, so that none of them starts
        // before its id is set.
        engine::GameObject* holder = engine::GameObject::create(kTemplatePrefab);
        holder->setActive(false);
        holder->transform().setParent(&transform(), false);
        npcPrefab = holder;
    }
    // The clone hangs under the inactive holder, so it stays asleep while its body is mounted.
    engine::GameObject* clone = runtime.instantiate(kTemplatePrefab, &npcPrefab->transform());
    if (!clone) return nullptr;
    auto* npc = clone->getComponentInChildren<SocialNPCController>(true);
    if (!npc) {
        engine::destroy(clone);
        return nullptr;
    }
    if (engine::GameObject* body = SpawnBodyCopy(id)) spawnerCharacters().MountBody(*npc, *body);
    // Switched off itself before leaving the holder; otherwise the move to the scene root would
    // wake it with no id.
    clone->setActive(false);
    clone->transform().setParent(nullptr, true);
    npc->idNPC = id;
    clone->setActive(true);
    return npc;
}

engine::Transform* GameMode_SpawnerManager::SpawnNPC(int id, engine::Transform* anchor, bool) {
    int playerId = playerBioId();
    // Without a player character (id 0) no anonymous character is refused.
    if (playerId != 0 && id == playerId) return nullptr;
    // Destroyed entries go first, so the search by id cannot meet one.
    dropDestroyed();
    // Positive ids are unique: a second request for id 12 moves the character already there. Ids
    // of 0 and below are anonymous and get a new character each time.
    if (id > 0) {
        if (SocialNPCController* registered = registeredWithId(id)) {
            if (anchor) registered->WarpTo(anchor);
            registered->transform().setParent(nullptr, true);
            registered->isSpecialCharacter = false;
            return &registered->transform();
        }
    }
    SocialNPCController* npc = GetNPCInstance(id);
    if (!npc) return nullptr;
    if (!NPCSCanInteract) npc->canInteract = false;
    npc->transform().setParent(nullptr, true);
    npc->idNPC = id;
    spawnedNPCs.emplace_back(npc);
    npc->isSpecialCharacter = false;
    core::GameMode_Base* mode = core::GM::Get();
    // Before the game has loaded the looks are not applied here.
    if (mode && mode->GameLoaded()) npc->Customize();
    if (anchor) npc->WarpTo(anchor);
    if (std::vector<view::ContextOptionType> options = crowdMenuOptions(); !options.empty())
        npc->OverrideContextMenuOptions(options);
    return &npc->transform();
}

}  // namespace house
