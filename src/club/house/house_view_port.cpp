/*
 * Answers the port's gamepad question from the input event manager.
 */
#include "club/house/house_view_port.h"

#include "input/input_event_manager.h"

namespace house {

bool HouseViewPort::inputFromGamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

}  // namespace house
