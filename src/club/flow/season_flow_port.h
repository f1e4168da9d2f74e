#pragma once

// What the season cycle states need of the cameras and the cinematics, neither of which is built
// yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and does nothing.

#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class SeasonFlowPort {
  public:
    virtual ~SeasonFlowPort() = default;
    // The house camera glides to the office meeting area's camera anchor.
    virtual void moveCameraToMeetingArea() = 0;
    // The cinematic the cinematics scene plays next (2: the team presentation).
    virtual void setCinematicType(int type) = 0;
};

class NotBuiltSeasonFlowPort : public SeasonFlowPort {
  public:
    void moveCameraToMeetingArea() override;
    void setCinematicType(int type) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::SeasonFlowPort> {
    using type = club::NotBuiltSeasonFlowPort;
};

namespace club {

inline SeasonFlowPort& seasonFlowPort() {
    return base::port<SeasonFlowPort>();
}

}  // namespace club
