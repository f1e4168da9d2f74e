#pragma once

// NOT BUILT: the club gamer living in the house. Only what the tables already reach is here;
// the house simulation replaces this with the full member.

#include <string>

#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace house {

class CEOTeamMember : public engine::Component, public DB::ClubMember {
  public:
    // Hands an actor event to the member's behaviour machine (NOT BUILT).
    void ManageEvent(const core::BaseEventPtr& e) override;
    // Enters a special mood unless the priority check refuses it (NOT BUILT).
    void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                  const std::string& locale, bool pendingOffice,
                                  bool stopTask) override;
    // Shows or removes an icon of the status bubble (NOT BUILT).
    void ShowWorldStatusInfo(GamerStatusInfo info) override;
    void RemoveStatusInfo(GamerStatusInfo info) override;
};

}  // namespace house
