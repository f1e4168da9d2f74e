#pragma once

// What a gamer character needs of the spawner and of its locomotion; the port itself answers
// from the scene's spawner and the character's locomotion.

#include <memory>

#include "base/ports/port_slot.h"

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
    virtual void SetPlayPCBreak(NPCController& npc, int playBreak);
};

inline GamerNPCPort& gamerNPCPort() {
    return base::port<GamerNPCPort>();
}

}  // namespace house
