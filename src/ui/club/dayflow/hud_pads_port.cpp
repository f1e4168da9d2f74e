/*
 * Implements the pad listener port by passing each call's name to base::notBuilt; no listener
 * changes here.
 */
#include "ui/club/dayflow/hud_pads_port.h"

namespace ui {

void NotBuiltHudPadsPort::RemoveConsolePadListeners() {
    base::notBuilt("UICEOHUD.RemoveConsolePadListeners");
}

void NotBuiltHudPadsPort::AddConsolePadListeners(bool clearFocus) {
    (void)clearFocus;
    base::notBuilt("UICEOHUD.AddConsolePadListeners");
}

}  // namespace ui
