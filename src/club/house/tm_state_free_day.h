#pragma once

// A member's free day out of the house: he walks out at the scene's exit point, is out of sight
// until the individual task's countdown or another order ends the day, and walks back in.

#include <string>

#include "base/house/house_types.h"
#include "club/house/tm_state_base.h"

namespace core {
class SceneLoadedEvent;
}  // namespace core

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace house {

using characters::AnimatorEvent;

class TMState_FreeDay : public TMState_Base {
  public:
    static constexpr const char* Name = "FreeDay";
    static constexpr const char* animatorTrigger = "HOUSE_ENTRY_EXIT";
    static constexpr const char* animatorVariable = "Entry";

    TMState_FreeDay() { Reset(); }
    ~TMState_FreeDay() override;

    std::string GetName() const override { return Name; }
    // Only a free-day order names the outing.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    // A restored game: the member is put back at the exit point, out of sight once the scene
    // has loaded.
    void OnEnterDirect() override;
    // The walk back in.
    void OnExit() override;
    void Reset() override;
    void UpdateValues() override { ManageMoodValues(); }

    void OnAnimatorEvent(AnimatorEvent& e);
    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);

    CEOMemberOutHouseType Substate = CEOMemberOutHouseType::FreeDay;
    bool HasToHide = false;

  private:
    void registerOutingHandlers();
    void unregisterOutingHandlers();
};

}  // namespace house
