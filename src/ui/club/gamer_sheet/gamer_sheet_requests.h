#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The gamer sheet's request.
void addGamerSheetRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
