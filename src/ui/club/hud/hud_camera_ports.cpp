/*
 * Passes the house view's panel check and pad-listener requests to the open club HUD; with no HUD
 * open, the check answers false and the requests do nothing.
 */
#include "ui/club/hud/hud_camera_ports.h"

#include "ui/club/hud/hud_ports.h"
#include "ui/club/hud/ui_ceo_hud.h"

namespace ui {

bool HudCameraBlock::hudPanelOpen() {
    UICEOHUD* hud = openHud();
    return hud && (UICEOHUD::IsOpenedRadialPanel() || hud->IsOpenedPlayerGroupsPanel());
}

void HudClickablePads::AddConsolePadListeners(bool clearFocus) {
    if (UICEOHUD* hud = openHud()) hud->AddConsolePadListeners(clearFocus);
}

void HudClickablePads::RemoveConsolePadListeners() {
    if (UICEOHUD* hud = openHud()) hud->RemoveConsolePadListeners();
}

}  // namespace ui
