#pragma once

#include "base/house/staff_events.h"
#include "engine/core/object.h"
#include "house/ceo_team_member.h"

namespace house {

// Talk with that member at the individual-talk place.
class SMSpeechEvent : public TMBaseEvent {
  public:
    explicit SMSpeechEvent(CEOTeamMember* teamMember) : teamMember(teamMember) {}
    engine::Ref<CEOTeamMember> teamMember;
};

}  // namespace house
