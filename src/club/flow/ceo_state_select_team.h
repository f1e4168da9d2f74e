#pragma once

// The choice of an existing club: the selection screen leads on by itself; back returns to the
// character creator.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

// Marks the save as a manager taking over a club ("_ceo_is_pro_team_mode" 1).
void activateManagerMode();

class CEOState_SelectTeam : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_SelectTeam";
    CEOState_SelectTeam() : CEOState_Base(false, 1) { CEOState_SelectTeam::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
};

}  // namespace club
