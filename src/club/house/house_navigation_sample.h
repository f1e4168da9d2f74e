#pragma once

#include <optional>

#include "data/ports/social_npc_ports.h"

namespace house {

// The visitors' samples go to the active navigation mesh: the house's, once its scene is built.
class HouseNavigationSample : public NavigationSamplePort {
  public:
    std::optional<engine::Vec3> SamplePosition(engine::Vec3 center, float maxDistance,
                                               int areaMask) override;
};

}  // namespace house
