#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The context menu's request.
void addContextMenuRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
