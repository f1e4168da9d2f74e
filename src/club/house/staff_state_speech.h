#pragma once

// The staff member takes its seat at the individual-talk place of its type and plays its talk;
// the member's own state measures the talk and ends it.

#include <string>

#include "base/club/ceo_types.h"
#include "club/house/staff_state_base.h"
#include "engine/core/object.h"

namespace house {

class CEOTeamMember;

class SMState_Speech : public SMState_Base {
  public:
    static constexpr const char* Name = "Speech";

    SMState_Speech() { Reset(); }
    ~SMState_Speech() override;
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    // Locked; warped to the staff seat and arrived at once.
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    // Tells the member the staff side has arrived and plays the talk of the staff type.
    void OnArrive() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnAnimationFinished() override { setLocked(false); }

    // The talk animation of a staff type; empty for None.
    static std::string TalkState(club::CEOStaffType type);

    engine::Ref<CEOTeamMember> teamMember;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;
};

}  // namespace house
