#pragma once

// What a team task asks of the house's team-building area.

#include "base/ports/port_slot.h"

namespace club {

class TeamBuildingAreaPort {
  public:
    virtual ~TeamBuildingAreaPort() = default;
    // The area switches to the team-building set-up of the task.
    virtual void ChangeteamBuildingType() = 0;
};

// The team-building area of the running club house; nothing without one.
class HouseTeamBuildingArea : public TeamBuildingAreaPort {
  public:
    void ChangeteamBuildingType() override;
};

}  // namespace club
