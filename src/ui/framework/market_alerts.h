#pragma once

// The transfer market's club alerts on the screen manager; the visitor at the door stays with
// the house, which is not built.

#include "club/market_world_port.h"

class ScreenMarketWorldPort : public club::NotBuiltMarketWorldPort {
  public:
    // Localises both texts, fills the message's placeholders and opens the club alert.
    void ShowCEOAlert(const std::string& titleKey, const std::string& messageKey,
                      const core::LocaleLabels& labels) override;
};
