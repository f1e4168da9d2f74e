#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The pre-season's requests: its time lapse and its HUD's refresh.
void addPreseasonRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
