/*
 * Passes the visitors' and members' requests on to the spawner that is current when each call
 * comes, and keeps no pointer to it between calls. This lets the same port serve one scene after
 * another. Without a spawner the lookups give null and releasing a point does nothing, so callers
 * must be ready for null.
 */
#include "club/house/spawner_ports.h"

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_controller.h"

namespace house {

SocialNPCController* CurrentSpawnerPorts::GetRandomSocialNPC(int exclude) {
    auto* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetRandomSocialNPC(exclude) : nullptr;
}

void CurrentSpawnerPorts::ReleaseNPCSpawnPoint(NPCController& npc) {
    if (auto* spawner = GameMode_SpawnerManager::Current()) spawner->ReleaseNPCSpawnPoint(&npc);
}

engine::Transform* CurrentSpawnerPorts::GetExitAnchor() {
    auto* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

bool CurrentSpawnerPorts::IsInForbidenArea(engine::Vec3 point) {
    return GameMode_SpawnerManager::IsInForbidenArea(point);
}

// Removal has to work without a spawner too: there is then no list to update, and the whole game
// object is destroyed directly.
void CurrentSpawnerPorts::RemoveNPC(SocialNPCController& npc) {
    if (auto* spawner = GameMode_SpawnerManager::Current())
        spawner->RemoveNPC(&npc);
    else
        engine::destroy(&npc.gameObject());
}

engine::Transform* CurrentSpawnerPorts::GetFreeNPCSpawnPoint(engine::Component& character,
                                                             bool getRandomElement) {
    auto* spawner = GameMode_SpawnerManager::Current();
    if (!spawner) return nullptr;
    // A component that is not an NPCController becomes null here, and the search then runs without
    // a character to go by.
    NPCSpawnPoint* point =
        spawner->GetFreeNPCSpawnPoint(dynamic_cast<NPCController*>(&character), getRandomElement);
    return point ? &point->transform() : nullptr;
}

}  // namespace house
