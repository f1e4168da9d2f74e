#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The players screen's requests: the line-up before a match.
void addPlayersRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
