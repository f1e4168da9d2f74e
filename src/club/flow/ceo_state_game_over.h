#pragma once

// The game is lost: the game-over screen, with its way to the team offers of other clubs.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_GameOver : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_GameOver";

    CEOState_GameOver() : CEOState_Base(false, 999) {}
    std::string GetName() const override { return Name; }

    // Entered by a forced change that hands its event over; what the state shows comes from
    // the ledger and the club, not from the event.
    void InjectValues(const core::BaseEventPtr&) override {}
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
};

}  // namespace club
