#pragma once

// The staff member at its working place: the CEO at the meeting office, the others at the staff
// living area. The CEO listens there in a meeting with a member or a special visitor.

#include <string>

#include "club/house/staff_state_base.h"

namespace house {

class MettingOfficeActionAnchor;

class SMState_WorkingIdle : public SMState_Base {
  public:
    static constexpr const char* Name = "WorkingIdle";
    static constexpr const char* kListenVariable = "CEO_LISTEN";

    SMState_WorkingIdle() { Reset(); }
    std::string GetName() const override { return Name; }

    // Locked until the idle animation places the staff member.
    void OnEnter() override;
    void OnEnterDirect() override;
    void OnExit() override;
    // A stop order sends it to Idle unless it is listening, which it then stops; a meeting
    // arrival or a special visitor's talk makes it listen.
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnAnimationFinished() override { setLocked(false); }

    // The CEO listens in a meeting; kept across exits and entries.
    bool isListen = false;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;

  private:
    // The working anchor of the staff type; none for None or when the house lacks it.
    MettingOfficeActionAnchor* workingAnchor() const;
    void sitDown();
};

}  // namespace house
