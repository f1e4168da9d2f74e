#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The story pop-ups' requests: the challenge met and the stat that ran out.
void addStoryRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
