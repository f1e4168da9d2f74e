#pragma once

// What the day hub needs of the house camera, which is not built yet. The NotBuilt
// implementation logs "NOT BUILT: <operation>" and returns the neutral value. The weekly member
// happenings are the weekly events manager's (weekly_events_port.h).

#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class IdleHubPort {
  public:
    virtual ~IdleHubPort() = default;
    // Camera manager: the active camera off and the house intro camera on; false when there is
    // no intro rig to play.
    virtual bool startIntroHouseCamera() = 0;
    virtual bool hasIntroHouseCamera() = 0;
    virtual void destroyIntroHouseCamera() = 0;
};

class NotBuiltIdleHubPort : public IdleHubPort {
  public:
    bool startIntroHouseCamera() override;
    bool hasIntroHouseCamera() override;
    void destroyIntroHouseCamera() override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::IdleHubPort> {
    using type = club::NotBuiltIdleHubPort;
};

namespace club {

inline IdleHubPort& idleHubPort() {
    return base::port<IdleHubPort>();
}

}  // namespace club
