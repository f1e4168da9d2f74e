#pragma once

// What the transfer market needs of the screens and the house: club alerts, the visitor who
// walks from the door to the CEO's table, and taking a visitor out of the scene. The house
// answers for its visitors (src/club/market_world_spawns.cpp); the NotBuilt alert logs
// "NOT BUILT: <Class.Operation>" and does nothing.

#include <memory>
#include <string>

#include "base/localization/locale_labels.h"

namespace club {

class MarketWorldPort {
  public:
    virtual ~MarketWorldPort() = default;
    // A club alert of localised title and message (placeholders filled from `labels`), with no
    // cancel button and no callback.
    virtual void ShowCEOAlert(const std::string& titleKey, const std::string& messageKey,
                              const core::LocaleLabels& labels) = 0;
    // Spawns the gamer at the exit anchor as a visitor who walks to the CEO's table (its
    // negotiation anchor, else its start-action anchor) with the single option CEO_NEGOTIATE,
    // his bubble shown and his walk at the avatar speed.
    virtual void ShowNegotiationGamer(int gamerId);
    virtual void CleanNPCFromScene(int gamerId);
};

class NotBuiltMarketWorldPort : public MarketWorldPort {
  public:
    void ShowCEOAlert(const std::string& titleKey, const std::string& messageKey,
                      const core::LocaleLabels& labels) override;
};

// The installed port, or the NotBuilt one; never none.
MarketWorldPort& marketWorldPort();
// None puts the NotBuilt implementation back.
void installMarketWorldPort(std::shared_ptr<MarketWorldPort> port);

}  // namespace club
