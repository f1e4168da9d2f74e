#pragma once

// The scene's spawner as the crowd sees it: its spawn points and one crowd character placed at a
// free point.

#include <memory>

#include "base/ports/port_slot.h"
#include "core/scene/world_info_game_mode.h"

namespace core {

class CrowdSpawnPort {
  public:
    virtual ~CrowdSpawnPort() = default;
    // The scene has a spawner to place the crowd.
    virtual bool HasSpawner() = 0;
    virtual int GetTotalSpawnPointNumber() = 0;
    virtual int GetMustFillSpawnPointNumber() = 0;
    // Takes a free spawn point (the first, or a random one), spawns the character of the kind
    // there (fixed and extras: the point's own character; related: `relationId`) and holds the
    // point for it. False when no point was free.
    virtual bool SpawnAtFreePoint(World_Info_CrowdSpawner::SpawnKind kind, bool random,
                                  int relationId) = 0;
};

}  // namespace core
