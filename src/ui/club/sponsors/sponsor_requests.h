#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The sponsors' requests: the challenge panel and the event's result.
void addSponsorRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
