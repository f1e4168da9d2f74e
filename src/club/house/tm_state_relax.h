#pragma once

// A member's relax activity at the house's relax area of its kind: seated at his seat on the
// first idle start, the activity replayed at every idle start, its sound while it lasts, and the
// individual task's countdown.

#include <optional>
#include <string>

#include "base/house/house_types.h"
#include "club/house/tm_state_base.h"

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace house {

using characters::AnimatorEvent;

class TMState_Relax : public TMState_Base {
  public:
    static constexpr const char* Name = "Relax";
    static constexpr const char* animatorVariable = "individual_task_state_is";
    static constexpr const char* animatorTrigger = "INDIVIDUAL_TASK";

    TMState_Relax() { Reset(); }
    ~TMState_Relax() override;

    std::string GetName() const override { return Name; }
    // Only a relax order names the activity.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    void OnArrive() override;
    // The first activity's end releases the lock.
    void OnAnimationFinished() override { setLocked(false); }
    void Reset() override;
    void UpdateValues() override { ManageMoodValues(); }
    std::optional<int> SavedSubType() const override { return static_cast<int>(Substate); }

    void OnAnimatorEvent(AnimatorEvent& e);
    void StartAnimation();
    void SetRelaxAudioClip();

    CEOMemberRelaxType Substate = CEOMemberRelaxType::IceCream;
    float startTime = 0;
    // The sound of the activity.
    std::string clip;

  private:
    void registerRelaxHandler();
    void unregisterRelaxHandler();
};

}  // namespace house
