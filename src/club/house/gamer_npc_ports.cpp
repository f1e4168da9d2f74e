/*
 * Default answers of the gamer's port: a scene without a spawner simply yields no chat partner,
 * not an error.
 */
#include "club/house/gamer_npc_ports.h"

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_controller.h"
#include "engine/core/log.h"

namespace house {

SocialNPCController* GamerNPCPort::GetRandomGamerNPC(int exclude) {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetRandomGamerNPC(exclude) : nullptr;
}

}  // namespace house
