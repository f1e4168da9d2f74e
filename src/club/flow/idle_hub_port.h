#pragma once

// What the day hub needs of the house camera, the weekly member happenings and the season HUD,
// which are not built yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and returns
// the neutral value.

#include <memory>

namespace club {

class IdleHubPort {
  public:
    virtual ~IdleHubPort() = default;
    // Camera manager: the active camera off and the house intro camera on; false when there is
    // no intro rig to play.
    virtual bool startIntroHouseCamera() = 0;
    virtual bool hasIntroHouseCamera() = 0;
    virtual void destroyIntroHouseCamera() = 0;
    // Weekly events service: the first member whose weekly event is due, if any.
    virtual void processDueWeeklyEvent() = 0;
    // Season HUD: the start of the sponsor event in its preset panel.
    virtual void showSponsorEventStart() = 0;
};

class NotBuiltIdleHubPort : public IdleHubPort {
  public:
    bool startIntroHouseCamera() override;
    bool hasIntroHouseCamera() override;
    void destroyIntroHouseCamera() override;
    void processDueWeeklyEvent() override;
    void showSponsorEventStart() override;
};

// The installed port, or the NotBuilt one; never none.
IdleHubPort& idleHubPort();
// None puts the NotBuilt implementation back.
void installIdleHubPort(std::shared_ptr<IdleHubPort> port);

}  // namespace club
