#pragma once

#include "base/ui/gui_type.h"

namespace ui {

// Hands the screen to the manager's flow, which shows it as a state (`extraId`: the gamer,
// team or other id the screen opens on, -1 for none).
void openClubScreen(GUIType screen, int extraId = -1);

}  // namespace ui
