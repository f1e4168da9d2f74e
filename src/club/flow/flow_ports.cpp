#include "club/flow/flow_ports.h"

namespace club {

using base::notBuilt;

bool NotBuiltFlowPort::showRoundOneMessage() {
    notBuilt("GameMode_CEO.GetRoundOneMessagesToShow");
    return false;
}
void NotBuiltFlowPort::onDayFinished() {
    notBuilt("GameMode_CEO.OnDayFinished");
}
void NotBuiltFlowPort::defaultLocation() {
    notBuilt("DefaultLocationManager");
}
void NotBuiltFlowPort::warpTo(house::CEOStaffMember&, engine::Transform*) {
    notBuilt("CEOStaffMember.WarpTo");
}

}  // namespace club
