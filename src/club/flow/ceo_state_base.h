#pragma once

// The base of the manager's flow states: the club HUD on entry, the lock cleared on reset, and
// the way back to the hub.

#include <string>

#include "core/state/base_state.h"

namespace club {

class PlayerControllerCEO;

class CEOState_Base : public core::BaseState {
  public:
    // Whether the club HUD stays on screen while this state is current.
    bool HAS_HUD = false;

    // HUD handling; every state calls it first in its own OnEnter.
    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override { Reset(); }
    void ManageEvent(const core::BaseEventPtr&) override {}
    // Runs once when the controller registers the state.
    virtual void Init() {}
    // Clears the lock; states clear their own fields too.
    virtual void Reset() { setLocked(false); }

    // The controller that owns the state; none until registered.
    PlayerControllerCEO* controller = nullptr;

  protected:
    CEOState_Base(bool hasHud, int priority) : HAS_HUD(hasHud) { Priority = priority; }
    // Hands an event to the owning controller.
    void sendToController(const core::BaseEventPtr& e);
    // The state has finished: back to the hub of the period.
    void stopTask();
    // The house cameras hold still, or move again.
    static void lockCamera();
    static void unlockCamera();
};

}  // namespace club
