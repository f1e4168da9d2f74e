/*
 * Reports the outline's camera lock as not built and answers false.
 */
#include "input/input_ports.h"

namespace input {
bool NotBuiltInputWorldPort::CameraLocked(engine::GameObject&) {
    base::notBuilt("OutlineObject.CameraLocked");
    return false;
}

}  // namespace input
