#pragma once

// The bodies of the portraits and the posed cards, from the scene's spawner.

#include "characters/photocall_animated.h"

namespace house {

class SpawnerBodies : public characters::AnimatedPoseBodies {
  public:
    // A new visitor-type body for the id, its visitor controller switched off so it only stands
    // for the picture; none without a spawner.
    engine::GameObject* GetNPCInstance(int idNPC) override;
};

}  // namespace house
