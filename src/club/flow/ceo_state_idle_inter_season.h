#pragma once

// The manager's hub between two seasons: the pre-season days run fast, and the first new day at
// or after the pre-season's end starts the season (after a warning when too few gamers stay).

#include <string>

#include "club/flow/ceo_state_base.h"

namespace core {
class TimeNewDayEvent;
}

namespace club {

class CEOInterSeasonTimeEvent;

class CEOState_IdleInterSeason : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_IdleInterSeason";
    // More than this many gamers must stay beyond their last contract year.
    static constexpr int kFewestGamers = 4;

    CEOState_IdleInterSeason() : CEOState_Base(true, 1) { CEOState_IdleInterSeason::Reset(); }
    ~CEOState_IdleInterSeason() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override {
        CEOState_Base::Reset();
        countingTime = false;
    }

    void OnInterSeasonTime(CEOInterSeasonTimeEvent& e);
    void OnNewDay(core::TimeNewDayEvent& e);

    // The club's contracted gamers, less those with exactly one year left, are more than four.
    static bool hasEnoughGamers();
    // Season on, the careers a year on, and the team presentation cinematic.
    static void startSeason();

    // The player's time button is on.
    bool countingTime = false;

  private:
    bool leadAway();
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace club
