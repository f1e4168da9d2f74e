/*
 * Answers the crowd placement's questions through the spawner that is current at the moment of the
 * call, and fills free spawn points with characters. The port keeps no state of its own. Without a
 * spawner both counts are 0 and nothing is spawned.
 */
#include "club/house/spawner_crowd.h"

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_controller.h"

namespace house {

bool SpawnerCrowdPort::HasSpawner() {
    return GameMode_SpawnerManager::Current() != nullptr;
}

int SpawnerCrowdPort::GetTotalSpawnPointNumber() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetTotalSpawnPointNumber() : 0;
}

int SpawnerCrowdPort::GetMustFillSpawnPointNumber() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetMustFillSpawnPointNumber() : 0;
}

bool SpawnerCrowdPort::SpawnAtFreePoint(core::World_Info_CrowdSpawner::SpawnKind kind, bool random,
                                        int relationId) {
    using Kind = core::World_Info_CrowdSpawner::SpawnKind;
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    NPCSpawnPoint* point = spawner ? spawner->GetFreeNPCSpawnPoint(nullptr, random) : nullptr;
    if (!point) return false;
    // The 0 is written into the point itself, so it outlasts this call: -1 becomes 0, while an id
    // such as 12 is kept.
    if (kind == Kind::Extra && point->AlwaysSetNPCID < 0) point->AlwaysSetNPCID = 0;
    int id = kind == Kind::Related ? relationId : point->AlwaysSetNPCID;
    SocialNPCController* npc =
        GameMode_SpawnerManager::SocialNPCOn(spawner->SpawnNPC(id, &point->transform(), false));
    if (npc) {
        // The link is set on both sides, so the character knows its point and the point knows who
        // stands on it.
        npc->spawnPoint = point;
        point->SetCurrentNPC(npc);
    }
    // True means a free point was found, even if no character came of it.
    return true;
}

}  // namespace house
