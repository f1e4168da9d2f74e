#include "house/spawner_click_port.h"

#include "house/port_slot.h"

namespace house {

void NotBuiltSpawnerClickPort::MakeClickable(GameMode_SpawnerManager&, SocialNPCController&) {
    notBuilt("GameMode_SpawnerManager.MakeClickable");
}

SpawnerClickPort& spawnerClicks() {
    return *installed<SpawnerClickPort, NotBuiltSpawnerClickPort>();
}

void installSpawnerClickPort(std::shared_ptr<SpawnerClickPort> port) {
    install<SpawnerClickPort, NotBuiltSpawnerClickPort>(std::move(port));
}

}  // namespace house
