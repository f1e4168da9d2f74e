#pragma once

// Making a spawned character clickable: its click collider registered with the world clicks,
// or the clickable manager reloading it under a gamepad. The spawner does it itself
// (`GameMode_SpawnerManager::MakeClickable`).

#include <memory>

namespace house {

class GameMode_SpawnerManager;
class SocialNPCController;

class SpawnerClickPort {
  public:
    virtual ~SpawnerClickPort() = default;
    virtual void MakeClickable(GameMode_SpawnerManager& spawner, SocialNPCController& npc) = 0;
};

class SpawnerWorldClicks : public SpawnerClickPort {
  public:
    void MakeClickable(GameMode_SpawnerManager& spawner, SocialNPCController& npc) override;
};

// The installed port, or the spawner's own clicks; never none.
SpawnerClickPort& spawnerClicks();
// None puts the spawner's own clicks back.
void installSpawnerClickPort(std::shared_ptr<SpawnerClickPort> port);

}  // namespace house
