#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The match result's requests: the defaulted match.
void addMatchResultRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
