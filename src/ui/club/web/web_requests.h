#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The web screen's requests: a league's page.
void addWebRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
