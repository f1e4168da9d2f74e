#pragma once

// A member meeting the manager in the office: placed at anchor A (the first) or B, his animator
// told who he is in the scene and what the meeting is about, and the manager told he is there.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/house/tm_state_anchored.h"

namespace house {

class MettingOfficeActionAnchor;

class TMState_OfficeMeeting : public TMState_Anchored {
  public:
    static constexpr const char* Name = "OfficeMeeting";

    TMState_OfficeMeeting() { Reset(); }
    ~TMState_OfficeMeeting() override;

    std::string GetName() const override { return Name; }
    // The routing injects only the meeting order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnExit() override;
    // The manager's side of the meeting starts.
    void OnArrive() override;
    // The animator's avatar, mood and meeting trigger.
    void prepareLocomotion(CEOTeamMember& member);

    engine::Ref<MettingOfficeActionAnchor> mettingAnchor;
    bool isAnchorA = false;
    bool isCeo = false;
    club::CEOMeetingType meetingType = club::CEOMeetingType::WAITING_GIFT;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;
};

}  // namespace house
