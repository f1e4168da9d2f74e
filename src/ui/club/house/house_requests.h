#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The house screens' requests: the structure break alert.
void addHouseRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
