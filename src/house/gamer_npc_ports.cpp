#include "house/gamer_npc_ports.h"

#include "engine/core/log.h"

namespace house {
namespace {

std::shared_ptr<GamerNPCPort>& installed() {
    static std::shared_ptr<GamerNPCPort> port = std::make_shared<NotBuiltGamerNPCPort>();
    return port;
}

}  // namespace

SocialNPCController* NotBuiltGamerNPCPort::GetRandomGamerNPC(int) {
    engine::Log::error("NOT BUILT: GameMode_SpawnerManager.GetRandomGamerNPC");
    return nullptr;
}

GamerNPCPort& gamerNPCPort() {
    return *installed();
}

void installGamerNPCPort(std::shared_ptr<GamerNPCPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltGamerNPCPort>();
}

}  // namespace house
