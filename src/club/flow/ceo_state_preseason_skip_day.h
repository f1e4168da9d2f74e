#pragma once

// One pre-season day skipped: a three-second time-lapse, then the clock a day on; the season
// starts when that ends the pre-season.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_PreseasonSkipDay : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_PreseasonSkipDay";
    static constexpr float kRealSeconds = 3.0f;

    CEOState_PreseasonSkipDay() : CEOState_Base(false, 1) { CEOState_PreseasonSkipDay::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void Reset() override {
        CEOState_Base::Reset();
        timeCounting = false;
    }

    bool timeCounting = false;
    float realTimeCount = 0.0f;

  private:
    void skipDay();
};

}  // namespace club
