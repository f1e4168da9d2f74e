#pragma once

// What a gamer character needs of the spawner and of its locomotion. The spawner answers for
// itself; the NotBuilt implementation of the locomotion logs "NOT BUILT: <operation>" and
// returns the neutral value.

#include <memory>

namespace house {

class NPCController;
class SocialNPCController;

class GamerNPCPort {
  public:
    virtual ~GamerNPCPort() = default;
    // A random idle gamer of the scene's spawner whose id differs from `exclude`; none when
    // there is none (or no spawner).
    virtual SocialNPCController* GetRandomGamerNPC(int exclude);
    // The play-break parameter of the character's animator.
    virtual void SetPlayPCBreak(NPCController& npc, int playBreak) = 0;
};

class NotBuiltGamerNPCPort : public GamerNPCPort {
  public:
    void SetPlayPCBreak(NPCController& npc, int playBreak) override;
};

// The installed port, or the NotBuilt one; never none.
GamerNPCPort& gamerNPCPort();
// None puts the NotBuilt implementation back.
void installGamerNPCPort(std::shared_ptr<GamerNPCPort> port);

}  // namespace house
