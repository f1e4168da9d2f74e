#pragma once

// What a gamer character needs of the spawner and of its locomotion that is not built yet. The
// NotBuilt implementation logs "NOT BUILT: <operation>" and returns the neutral value.

#include <memory>

namespace house {

class NPCController;
class SocialNPCController;

class GamerNPCPort {
  public:
    virtual ~GamerNPCPort() = default;
    // A random spawned gamer character whose id differs from `exclude`; none when there is none.
    virtual SocialNPCController* GetRandomGamerNPC(int exclude) = 0;
    // The play-break parameter of the character's animator.
    virtual void SetPlayPCBreak(NPCController& npc, int playBreak);
};

class NotBuiltGamerNPCPort : public GamerNPCPort {
  public:
    SocialNPCController* GetRandomGamerNPC(int exclude) override;
};

// The installed port, or the NotBuilt one; never none.
GamerNPCPort& gamerNPCPort();
// None puts the NotBuilt implementation back.
void installGamerNPCPort(std::shared_ptr<GamerNPCPort> port);

}  // namespace house
