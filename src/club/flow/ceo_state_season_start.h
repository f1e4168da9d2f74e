#pragma once

// The league start: the new season's bookkeeping, then the league start screen; its continue
// leads back to the hub, and leaving saves the game.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_SeasonStart : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_SeasonStart";
    // The team energy every season starts with.
    static constexpr float kStartEnergy = 50.0f;

    CEOState_SeasonStart() : CEOState_Base(false, 1) { CEOState_SeasonStart::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

  private:
    static void clearLastSeason();
    static void prepareClock();
    static void paySponsorQuarters();
    static void recordSeasonHistory();
};

}  // namespace club
