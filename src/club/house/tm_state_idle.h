#pragma once

// The member's resting state: every return to idle leads here, and a queued order is handed on
// from here once the idle animation starts or at the next clock tick.

#include <memory>
#include <string>

#include "base/house/staff_events.h"
#include "club/house/tm_state_base.h"

namespace house {

class TMState_Idle : public TMState_Base {
  public:
    static constexpr const char* Name = "Idle";

    TMState_Idle() { Reset(); }
    ~TMState_Idle() override;

    std::string GetName() const override { return Name; }
    // Locked until the idle animation starts or the queued order is handed on.
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;
    void OnTimeTick(core::TimeTickEvent& e) override;
    void OnAnimatorEvent(AnimatorEvent& e);
    // Clears the queued order before its event goes to the member's routing, so an order that
    // leads back here is handed on once.
    void ResolvePendingevent();

    std::shared_ptr<TMIdleQueueStateEvent> pendingQueueEvent;

  private:
    void registerIdleHandler();
    void unregisterIdleHandler();
};

}  // namespace house
