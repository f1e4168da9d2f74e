#pragma once

// What the manager's flow needs of the house view, the manager's body and the club mode that are
// not built yet (its screens are the screen service's). The NotBuilt implementation logs
// "NOT BUILT: <operation>" and returns the neutral value.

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

class NotBuiltFlowPort : public FlowPort {
  public:
    bool showRoundOneMessage() override;
    void onDayFinished() override;
    void defaultLocation() override;
    void warpTo(house::CEOStaffMember& body, engine::Transform* target) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::FlowPort> {
    using type = club::NotBuiltFlowPort;
};

namespace club {
// The installed port, or the NotBuilt one; never none.
inline FlowPort& flowPort() {
    return base::port<FlowPort>();
}
}  // namespace club
