#pragma once

#include "base/events/game_event.h"

namespace input {

// The device in use switched between the gamepad and keyboard, mouse or touch; listeners read
// InputEventManager::IsGamePadControlled again.
class InputDeviceChangedEvent : public core::GameEvent {};

// The accept input went down without a click on the world.
class SubmitClickedEvent : public core::GameEvent {};

}  // namespace input
