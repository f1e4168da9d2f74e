/*
 * Routes requests to make a visitor clickable through a replaceable port, whose default passes
 * them to the spawner given in the call.
 */
#include "house/spawner_click_port.h"

#include "house/game_mode_spawner_manager.h"
#include "house/port_slot.h"

namespace house {

void SpawnerWorldClicks::MakeClickable(GameMode_SpawnerManager& spawner, SocialNPCController& npc) {
    spawner.MakeClickable(npc);
}

SpawnerClickPort& spawnerClicks() {
    return *installed<SpawnerClickPort, SpawnerWorldClicks>();
}

// Null restores SpawnerWorldClicks, so clicks keep reaching the spawner.
void installSpawnerClickPort(std::shared_ptr<SpawnerClickPort> port) {
    install<SpawnerClickPort, SpawnerWorldClicks>(std::move(port));
}

}  // namespace house
