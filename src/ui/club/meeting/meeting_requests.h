#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The office meeting's requests: the members' and the visitors' talks.
void addMeetingRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
