#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The salary negotiation's request.
void addNegotiationRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
