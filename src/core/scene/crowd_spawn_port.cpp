/*
 * Keeps one process-wide crowd spawn port behind crowdSpawnPort(). The default port logs an error
 * on each call and answers false or zero, so a caller sees a scene with nothing to spawn from.
 */
#include "core/scene/crowd_spawn_port.h"

#include "engine/core/log.h"

namespace core {
namespace {

std::shared_ptr<CrowdSpawnPort>& installed() {
    static std::shared_ptr<CrowdSpawnPort> port = std::make_shared<NotBuiltCrowdSpawnPort>();
    return port;
}

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

}  // namespace

bool NotBuiltCrowdSpawnPort::HasSpawner() {
    notBuilt("GameMode_SpawnerManager");
    return false;
}
int NotBuiltCrowdSpawnPort::GetTotalSpawnPointNumber() {
    notBuilt("GameMode_SpawnerManager.GetTotalSpawnPointNumber");
    return 0;
}
int NotBuiltCrowdSpawnPort::GetMustFillSpawnPointNumber() {
    notBuilt("GameMode_SpawnerManager.GetMustFillSpawnPointNumber");
    return 0;
}
bool NotBuiltCrowdSpawnPort::SpawnAtFreePoint(World_Info_CrowdSpawner::SpawnKind, bool, int) {
    notBuilt("GameMode_SpawnerManager.SpawnNPC");
    return false;
}

CrowdSpawnPort& crowdSpawnPort() {
    return *installed();
}

// Null puts the default port back, so crowdSpawnPort() can dereference without a check. Fetch the
// reference again after this call, because the replaced port may be destroyed here.
void installCrowdSpawnPort(std::shared_ptr<CrowdSpawnPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltCrowdSpawnPort>();
}

}  // namespace core
