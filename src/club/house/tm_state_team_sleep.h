#pragma once

// A member's night with the team: locked from entry to exit, so that only a forced order moves
// him on; he stays where he is.

#include <string>

#include "characters/animation/animation_events.h"
#include "club/house/tm_state_base.h"

namespace house {

class TMState_TeamSleep : public TMState_Base {
  public:
    static constexpr const char* Name = "TeamSleep";

    TMState_TeamSleep() { Reset(); }
    ~TMState_TeamSleep() override;

    std::string GetName() const override { return Name; }
    // The routing injects only the night order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    // A stop asks for the idle area without releasing the lock: the request is refused.
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;
    // The idle animation's start begins the night.
    void OnAnimatorEvent(AnimatorEvent& e);

    float percentageFinalSleep = 0;
    bool finished = false;

  private:
    void registerSleepHandler();
    void unregisterSleepHandler();
};

}  // namespace house
