#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The career end's requests: the board's advice.
void addCareerEndRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
