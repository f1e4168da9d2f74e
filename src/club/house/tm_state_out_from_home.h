#pragma once

// A member away from the house for a set time (the physiotherapist): he walks out at the
// scene's exit point, comes back at his return time or on another order, and an injured member
// comes back with the doctor's bill paid and his injury shortened.

#include <string>

#include "club/house/tm_state_base.h"

namespace core {
class SceneLoadedEvent;
}  // namespace core

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace house {

using characters::AnimatorEvent;

class TMState_OutFromHome : public TMState_Base {
  public:
    static constexpr const char* Name = "OutFromHome";
    static constexpr const char* animatorTrigger = "HOUSE_ENTRY_EXIT";
    static constexpr const char* animatorVariable = "Entry";

    TMState_OutFromHome() { Reset(); }
    ~TMState_OutFromHome() override;

    std::string GetName() const override { return Name; }
    // The routing injects only the leave order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnArrive() override;
    // The walk back in and the doctor.
    void OnExit() override;
    void Reset() override;
    void UpdateValues() override { CheckReturnTime(); }

    void OnAnimatorEvent(AnimatorEvent& e);
    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);

    // Game days away.
    float duration = 0;
    bool HasToHide = false;

  private:
    void payTheDoctor();
    void registerOutingHandlers();
    void unregisterOutingHandlers();
};

}  // namespace house
