#pragma once

// The quick match set-up: the team selector over a league world whose gamers are complete.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_CeoMatch : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_CeoMatch";
    CEOState_CeoMatch() : CEOState_Base(false, 1) { CEOState_CeoMatch::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace club
