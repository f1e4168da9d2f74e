#pragma once

// What the season cycle states need of screens, cameras and the cinematics, none of which is
// built yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and does nothing.

#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class SeasonFlowPort {
  public:
    virtual ~SeasonFlowPort() = default;
    // The day time-lapse screen, counting `duration` real seconds from one game time to another.
    virtual void showTimeLapse(float duration, float from, float to) = 0;
    // The season time-lapse screen, the same over the rest of a season.
    virtual void showTimeLapseSeason(float duration, float from, float to) = 0;
    // The inter-season HUD shows the current values again.
    virtual void refreshInterSeasonHud() = 0;
    // The house camera glides to the office meeting area's camera anchor.
    virtual void moveCameraToMeetingArea() = 0;
    // The cinematic the cinematics scene plays next (2: the team presentation).
    virtual void setCinematicType(int type) = 0;
};

class NotBuiltSeasonFlowPort : public SeasonFlowPort {
  public:
    void showTimeLapse(float duration, float from, float to) override;
    void showTimeLapseSeason(float duration, float from, float to) override;
    void refreshInterSeasonHud() override;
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
