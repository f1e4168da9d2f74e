#pragma once

// A member's talk with a hired staff member (the manager or the psychologist) at the speech
// place of the staff member's kind: the talk animation starts once both sides have arrived, and
// the individual task's countdown ends it.

#include <optional>
#include <string>

#include "base/club/ceo_types.h"
#include "club/house/tm_state_base.h"
#include "engine/core/object.h"

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace house {

using characters::AnimatorEvent;
class CEOStaffMember;

class TMState_StaffSpeech : public TMState_Base {
  public:
    static constexpr const char* Name = "StaffSpeech";

    TMState_StaffSpeech() { Reset(); }
    ~TMState_StaffSpeech() override;

    std::string GetName() const override { return Name; }
    // The staff type of the order and the club's hired staff member of that type.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    // A restored game: the member's restore runs the normal entry later.
    void OnEnterDirect() override;
    void OnExit() override;
    void OnArrive() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;
    void UpdateValues() override { ManageMoodValues(); }
    std::optional<int> SavedSubType() const override { return static_cast<int>(StaffType); }

    // The talk animation, 0.3 s later.
    void Start();
    void OnAnimatorEvent(AnimatorEvent& e);
    CEOStaffMember* staff() const { return staffMember.get(); }

    club::CEOStaffType StaffType = club::CEOStaffType::None;
    engine::Ref<CEOStaffMember> staffMember;
    bool meArrived = false;
    bool employeeArrived = false;
    float startTime = 0;

  private:
    void registerSpeechHandler();
    void unregisterSpeechHandler();
};

}  // namespace house
