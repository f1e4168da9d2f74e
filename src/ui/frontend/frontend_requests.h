#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The front end's requests: the portraits' loading screen.
void addFrontendRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
