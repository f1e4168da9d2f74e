#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The hero chooser's request.
void addHeroesSelectRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
