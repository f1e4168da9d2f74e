#pragma once

// Bus events of the portrait rendering.

#include "core/events/game_event.h"

// Every portrait that had to be rendered is done.
class PhotocallFinishedEvent : public core::GameEvent {};
