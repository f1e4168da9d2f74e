#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The overlays' requests: the hover cards and the team task screens.
void addOverlayRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
