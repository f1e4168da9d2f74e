#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The club creation's requests.
void addNewClubRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
