#pragma once

// What the manager's flow needs of the club mode, the camera manager and the manager's body (its
// screens are the screen service's).

#include <string>

#include "base/ports/port_slot.h"
#include "core/screens/screen_service.h"

namespace engine {
class Transform;
}

namespace house {
class CEOStaffMember;
}  // namespace house

namespace club {

class FlowPort {
  public:
    virtual ~FlowPort() = default;
    // The club mode's round-one message: opens the start-of-competition alert with it; false
    // when there is none.
    virtual bool showRoundOneMessage() = 0;
    // The club game mode's end-of-day hook.
    virtual void onDayFinished() = 0;
    // The manager camera back to its default place.
    virtual void defaultLocation() = 0;
    // The manager's body (the club's CEO staff member); its talk, triggers and turns go to its
    // locomotion (src/club/flow/manager_body_locomotion.cpp).
    virtual void warpTo(house::CEOStaffMember& body, engine::Transform* target) = 0;
    virtual void setTalkStyle(house::CEOStaffMember& body, int style);
    virtual void setTrigger(house::CEOStaffMember& body, const std::string& trigger);
    virtual void lookAtMe(house::CEOStaffMember& body, engine::Transform* target);
};

// The running club mode, its camera manager and the body's controller; nothing without them.
class GameModeFlowPort : public FlowPort {
  public:
    bool showRoundOneMessage() override;
    void onDayFinished() override;
    void defaultLocation() override;
    void warpTo(house::CEOStaffMember& body, engine::Transform* target) override;
};

}  // namespace club

namespace club {
// The installed port.
inline FlowPort& flowPort() {
    return base::port<FlowPort>();
}
}  // namespace club
