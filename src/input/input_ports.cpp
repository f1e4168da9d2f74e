#include "input/input_ports.h"

namespace input {
bool NotBuiltInputWorldPort::CameraLocked(engine::GameObject&) {
    base::notBuilt("OutlineObject.CameraLocked");
    return false;
}

bool NotBuiltInputWorldPort::PlayerWaitingOutside() {
    base::notBuilt("CEOState_PeopleWaitingOutside.Name");
    return false;
}

}  // namespace input
