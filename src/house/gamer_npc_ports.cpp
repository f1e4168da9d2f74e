/*
 * Holds the one gamer port that the program shares and passes random-gamer requests on to the
 * current scene's spawner. The slot starts with the NotBuilt port and is never left empty.
 */
#include "house/gamer_npc_ports.h"

#include "engine/core/log.h"
#include "house/game_mode_spawner_manager.h"
#include "house/gamer_npc_controller.h"

namespace house {
namespace {

// Built on the first call, so the port can be used or installed at any point of start-up.
std::shared_ptr<GamerNPCPort>& installed() {
    static std::shared_ptr<GamerNPCPort> port = std::make_shared<NotBuiltGamerNPCPort>();
    return port;
}

}  // namespace

SocialNPCController* GamerNPCPort::GetRandomGamerNPC(int exclude) {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetRandomGamerNPC(exclude) : nullptr;
}

void NotBuiltGamerNPCPort::SetPlayPCBreak(NPCController&, int) {
    engine::Log::error("NOT BUILT: NPCLocomotionController.SetPlayPCBreak");
}

GamerNPCPort& gamerNPCPort() {
    return *installed();
}

// Replacing the port drops the slot's hold on the old one, so callers should ask gamerNPCPort()
// again rather than keep its reference.
void installGamerNPCPort(std::shared_ptr<GamerNPCPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltGamerNPCPort>();
}

}  // namespace house
