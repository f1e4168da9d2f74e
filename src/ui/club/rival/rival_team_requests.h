#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The rival team's request.
void addRivalTeamRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
