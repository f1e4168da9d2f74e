#pragma once

#include "club/flow/night_ports.h"

namespace house {

// The night's member speeds go to the members' own locomotion; the HUD's speed and the week
// summary's action are not built yet.
class MemberNightPort : public club::NotBuiltNightPort {
  public:
    void setMemberAnimationSpeed(CEOTeamMember& member, float speed) override;
};

}  // namespace house
