#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The HUD's requests: its refresh, the sponsor event, the mood card and the waiting banner.
void addHudRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
