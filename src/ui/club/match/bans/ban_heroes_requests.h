#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The hero draft's request.
void addBanHeroesRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
