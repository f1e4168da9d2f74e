#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The team screens' requests: hiring staff.
void addTeamRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
