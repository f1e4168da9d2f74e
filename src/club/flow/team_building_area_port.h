#pragma once

// What a team task asks of the house's team-building area, which it cannot reach yet.

#include "base/ports/port_slot.h"

namespace club {

class TeamBuildingAreaPort {
  public:
    virtual ~TeamBuildingAreaPort() = default;
    // The area switches to the team-building set-up of the task.
    virtual void ChangeteamBuildingType() = 0;
};

// Says so as a warning, as the team task always has.
class NotBuiltTeamBuildingAreaPort : public TeamBuildingAreaPort {
  public:
    void ChangeteamBuildingType() override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::TeamBuildingAreaPort> {
    using type = club::NotBuiltTeamBuildingAreaPort;
};
