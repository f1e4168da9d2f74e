#pragma once

// The night: the CEO goes to bed, every other staff member walks out of the house and is hidden
// until the morning's stop order brings it back in.

#include <string>

#include "club/house/staff_state_base.h"
#include "engine/core/object.h"

namespace house {

class SMState_TeamSleep : public SMState_Base {
  public:
    static constexpr const char* Name = "TeamSleep";
    static constexpr const char* kCeoSleepTrigger = "CEO_SLEEP_IDLE";
    static constexpr float kBreakSeconds = 5;
    static constexpr float kBreakVariation = 2;

    SMState_TeamSleep() { Reset(); }
    std::string GetName() const override { return Name; }

    // Locked until a stop order.
    void OnEnter() override;
    void OnEnterDirect() override;
    // A staff member that walked out comes back in at the same point.
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;

    // The bed or the exit point of this night; none before the idle animation or without one.
    engine::Ref<engine::GameObject> place;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;

  private:
    engine::Transform* bedroomSeat() const;
    bool isCEO() const;
};

}  // namespace house
