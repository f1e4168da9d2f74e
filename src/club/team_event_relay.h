#pragma once

#include "base/events/base_event.h"

namespace club {

// Logs the event handed to every member or staff: prefix + event class, with the pending
// event's class beside an idle-queue event; an idle-queue event without one logs nothing.
void logRelay(const char* prefix, const core::BaseEvent& e);

}  // namespace club
