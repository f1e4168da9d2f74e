#pragma once

// The staff member stands where it is until its idle animation begins; an order queued meanwhile
// is handed on then.

#include <memory>
#include <string>

#include "base/house/staff_events.h"
#include "club/house/staff_state_base.h"

namespace house {

class SMState_Idle : public SMState_Base {
  public:
    static constexpr const char* Name = "Idle";

    SMState_Idle() { Reset(); }
    std::string GetName() const override { return Name; }

    // Locked until the idle animation begins.
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    // Keeps a queue order as the pending event (a later one replaces it).
    void ManageEvent(const core::BaseEventPtr& e) override;
    // Only drops the pending event; the lock and the start flag stay.
    void Reset() override;
    // Clears the pending event before its order goes to the staff member, so an order that leads
    // back here is handed on once.
    void ResolvePendingEvent();

    std::shared_ptr<TMIdleQueueStateEvent> pendingQueueEvent;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;
};

}  // namespace house
