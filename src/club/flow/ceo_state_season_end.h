#pragma once

// The league end: the prize of the club's place, the results and sponsor results screens, then
// promotion and relegation and on to the pre-season.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_SeasonEnd : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_SeasonEnd";
    // The saved variable holding the last season whose league prize was booked.
    static constexpr const char* kPrizeSeasonKey = "ceo_league_prize_season";

    CEOState_SeasonEnd() : CEOState_Base(false, 1) { CEOState_SeasonEnd::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;

    // Books the club's prize in its division's league of the current season, once a season
    // (leaving the screens with Back comes here again while the league end is pending).
    static void bookLeaguePrize();
};

}  // namespace club
