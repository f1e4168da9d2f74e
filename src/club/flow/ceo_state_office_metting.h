#pragma once

// A meeting in the office with one member (a gift request, a special mood) or two members in
// conflict, played on the meeting screen. The state calls the members in and, when the meeting
// ends, clears their office flags (and a discussion's conflict) and sends them back to their
// task.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"

namespace house {
class CEOTeamMember;
}

namespace club {

class CEOState_OfficeMetting : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_OfficeMetting";

    CEOState_OfficeMetting() : CEOState_Base(false, 1) { CEOState_OfficeMetting::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    house::CEOTeamMember* member = nullptr;
    house::CEOTeamMember* otherMember = nullptr;
    CEOMeetingType type = CEOMeetingType::WAITING_GIFT;
    DB::CTemplate_KYN_Mails_Special_GifsPtr templateGift;
};

}  // namespace club
