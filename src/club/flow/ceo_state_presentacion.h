#pragma once

// The flow state of the cinematic scene: it only holds the lock; the cinematic decides where
// the game goes next.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_Presentacion : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_Presentacion";
    CEOState_Presentacion() : CEOState_Base(false, 1) { CEOState_Presentacion::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override {
        CEOState_Base::OnEnter();
        setLocked(true);
    }
    void OnExit() override { Reset(); }
};

}  // namespace club
