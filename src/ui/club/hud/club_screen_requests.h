#pragma once

#include "core/screens/held_screen_request.h"

namespace ui {

// Hands the screen (a plain type, or a typed request with its data) to the manager's flow,
// which shows it as a state.
void openClubScreen(core::HeldScreenRequest screen);

}  // namespace ui
