#pragma once

// A locked flow state with nothing of its own; no event of the controller leads to it.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_GenerateGamers : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_GenerateGamers";
    CEOState_GenerateGamers() : CEOState_Base(false, 1) { CEOState_GenerateGamers::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override {
        CEOState_Base::OnEnter();
        setLocked(true);
    }
    void OnExit() override { Reset(); }
};

}  // namespace club
