#pragma once

// What the transfer market needs of the house: the visitor who walks from the door to the CEO's
// table, and taking a visitor out of the scene (its alerts are the screen service's). The house
// answers for its visitors (src/club/market_world_spawns.cpp).

#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class MarketWorldPort {
  public:
    virtual ~MarketWorldPort() = default;
    // Spawns the gamer at the exit anchor as a visitor who walks to the CEO's table (its
    // negotiation anchor, else its start-action anchor) with the single option CEO_NEGOTIATE,
    // his bubble shown and his walk at the avatar speed.
    virtual void ShowNegotiationGamer(int gamerId);
    virtual void CleanNPCFromScene(int gamerId);
};

// The installed port: the house's.
inline MarketWorldPort& marketWorldPort() {
    return base::port<MarketWorldPort>();
}

}  // namespace club
