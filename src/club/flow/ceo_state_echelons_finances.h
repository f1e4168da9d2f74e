#pragma once

// The club's board steps in when the money runs out: its advice, or a rescue that covers the
// debt and a third of the wage bill, paid when the player leaves the screen.

#include <string>

#include "club/flow/ceo_state_base.h"
#include "club/game_mode_finances.h"

namespace club {

class CEOState_EchelonsFinances : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_EchelonsFinances";
    static constexpr const char* kAnchorTag = "LD_Daysleep_Anchor";

    CEOState_EchelonsFinances() : CEOState_Base(false, 999) {}
    std::string GetName() const override { return Name; }

    // Entered by a forced change that hands its event over; what the state shows comes from
    // the ledger and the club, not from the event.
    void InjectValues(const core::BaseEventPtr&) override {}
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    // The debt (money below 0) plus a third of the club's gamer contracts and staff salaries.
    static float RescueAmount();

    LowMoneyAdvise adviseType = LowMoneyAdvise::None;
    // Kept between visits: only a give-money visit works it out again.
    float moneyAmount = 0.0f;
};

}  // namespace club
