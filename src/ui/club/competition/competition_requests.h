#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The competitions' requests: the venue and the start alert.
void addCompetitionRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
