#pragma once

// The CEO away at a meeting with another club: it walks out through the scene's exit, stays
// hidden and busy, and comes back in once the game time reaches its return time.

#include <string>

#include "club/house/staff_state_base.h"

namespace core {
class SceneLoadedEvent;
class TimeTickEvent;
}  // namespace core

namespace house {

class SMState_OutFromHome : public SMState_Base {
  public:
    static constexpr const char* Name = "OutFromHome";

    SMState_OutFromHome() { Reset(); }
    ~SMState_OutFromHome() override;
    std::string GetName() const override { return Name; }

    // The absence's length in days.
    void InjectValues(const core::BaseEventPtr& e) override;
    // Locked and busy; the return time is set when the walk out begins.
    void OnEnter() override;
    // Restored from a save: the saved return time stays, and the CEO stays hidden.
    void OnEnterDirect() override;
    // Back in through the exit, no longer busy.
    void OnExit() override;
    void OnArrive() override;

    void OnTimeTick(core::TimeTickEvent& e);
    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);

    bool HasToHide = false;
    float duration = 0;
    std::string animatorTrigger = "HOUSE_ENTRY_EXIT";
    std::string animatorVariable = "Entry";

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;

  private:
    void listen();
    void stopListening();
    bool listeningToClock_ = false;
};

}  // namespace house
