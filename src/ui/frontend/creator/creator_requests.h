#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The character creators' requests: the looks editor's refresh and
// the colour picker.
void addCreatorRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
