#pragma once

// Making a spawned character clickable: its click collider registered with the world clicks,
// or the clickable manager reloading it under a gamepad. The NotBuilt implementation logs
// "NOT BUILT: GameMode_SpawnerManager.MakeClickable".

#include <memory>

namespace house {

class GameMode_SpawnerManager;
class SocialNPCController;

class SpawnerClickPort {
  public:
    virtual ~SpawnerClickPort() = default;
    virtual void MakeClickable(GameMode_SpawnerManager& spawner, SocialNPCController& npc) = 0;
};

class NotBuiltSpawnerClickPort : public SpawnerClickPort {
  public:
    void MakeClickable(GameMode_SpawnerManager& spawner, SocialNPCController& npc) override;
};

// The installed port, or the NotBuilt one; never none.
SpawnerClickPort& spawnerClicks();
// None puts the NotBuilt implementation back.
void installSpawnerClickPort(std::shared_ptr<SpawnerClickPort> port);

}  // namespace house
