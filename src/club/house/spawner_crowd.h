#pragma once

// The crowd of a scene placed by the current scene's spawner.

#include "core/scene/crowd_spawn_port.h"

namespace house {

class SpawnerCrowdPort : public core::CrowdSpawnPort {
  public:
    bool HasSpawner() override;
    int GetTotalSpawnPointNumber() override;
    int GetMustFillSpawnPointNumber() override;
    bool SpawnAtFreePoint(core::World_Info_CrowdSpawner::SpawnKind kind, bool random,
                          int relationId) override;
};

}  // namespace house
