#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The day's requests: the time lapses and the tutorial panel.
void addDayflowRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
