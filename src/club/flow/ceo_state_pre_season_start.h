#pragma once

// The pre-season start: the season closes, the house is tidied, the pre-season and its
// transfer window begin, and the pre-season, sponsors and move-house screens follow.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_PreSeasonStart : public CEOState_Base {
  public:
    static inline const std::string Name = "CEOState_PreSeasonStart";
    // The top house, from which the club cannot move on.
    static constexpr int kTopHouseId = 5;

    CEOState_PreSeasonStart() : CEOState_Base(false, 1) { CEOState_PreSeasonStart::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

  private:
    static void cleanUp();
};

}  // namespace club
