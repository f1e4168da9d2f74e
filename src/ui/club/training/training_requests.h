#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The training's requests: the team training's result.
void addTrainingRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
