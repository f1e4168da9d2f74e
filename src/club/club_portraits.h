#pragma once

// What the club mode needs of the portrait rig: whether a bulk stage of portraits is due, and
// the rendering of every team's portraits.

#include "base/ports/port_slot.h"

namespace club {

class ClubPortraitsPort {
  public:
    virtual ~ClubPortraitsPort() = default;
    // A bulk stage of portraits is due in the current house.
    virtual bool hasToGenerateAllPhotos() = 0;
    // Renders every team's portraits, ending with PhotocallFinishedEvent on the bus.
    virtual void generateAllTeamsPhotos() = 0;
};

// The portrait rig's answers.
class PortraitRigClubPortraits : public ClubPortraitsPort {
  public:
    bool hasToGenerateAllPhotos() override;
    void generateAllTeamsPhotos() override;
};

inline ClubPortraitsPort& clubPortraits() {
    return base::port<ClubPortraitsPort>();
}

}  // namespace club
