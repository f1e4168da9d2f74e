#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The club alert's request.
void addAlertRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
