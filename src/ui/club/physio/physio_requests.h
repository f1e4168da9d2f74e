#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The physio's requests: its screen and the ban or injury pop-up.
void addPhysioRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
