#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The live match's request.
void addMatchSimulatorRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
