#pragma once

#include "core/events/game_event.h"

// The player switched between pointer and keyboard and a gamepad.
class InputDeviceChangedEvent : public core::GameEvent {
  public:
    explicit InputDeviceChangedEvent(bool gamepad) : gamepad(gamepad) {}
    bool gamepad;
};
