#pragma once

#include "ui/framework/screen_request_handlers.h"

namespace ui {

// The gamer card's requests: the card and its stacked copies.
void addGamerCardRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
