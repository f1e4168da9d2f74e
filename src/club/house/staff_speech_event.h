#pragma once

#include "base/house/staff_events.h"
#include "club/house/ceo_team_member.h"
#include "engine/core/object.h"

namespace house {

// Talk with that member at the individual-talk place.
class SMSpeechEvent : public TMBaseEvent {
  public:
    explicit SMSpeechEvent(CEOTeamMember* teamMember) : teamMember(teamMember) {}
    engine::Ref<CEOTeamMember> teamMember;
};

}  // namespace house
