/*
 * Passes calls made through the port interfaces on to the club HUD, if it is open. Each HUD method
 * looks the HUD up again through openHud and does nothing when there is none, so these objects
 * hold no pointer that could go stale. The renewal negotiation is the exception: it goes to the
 * player's controller and needs no HUD.
 */
#include "ui/club/hud/hud_ports.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_negotiation.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

UICEOHUD* openHud() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    // A HUD that is loaded but not open counts as none, so the open check comes before the loader
    // is fetched.
    if (!manager || !manager->IsScreenOpen(GUIType::HUD_CEO)) return nullptr;
    CanvasLoader* loader = manager->GetGUI(GUIType::HUD_CEO);
    return loader ? dynamic_cast<UICEOHUD*>(loader->screen.get()) : nullptr;
}

void HudTimeControls::OnTimeControlPlay() {
    if (UICEOHUD* hud = openHud()) hud->OnTimeControlPlay();
}

void HudTimeControls::OnTimeControlPause() {
    if (UICEOHUD* hud = openHud()) hud->OnTimeControlPause();
}

void HudNight::restoreChosenSpeed() {
    if (UICEOHUD* hud = openHud()) hud->SetCurrentMultiplier();
}

void HudPads::RemoveConsolePadListeners() {
    if (UICEOHUD* hud = openHud()) hud->RemoveConsolePadListeners();
}

void HudPads::AddConsolePadListeners(bool clearFocus) {
    if (UICEOHUD* hud = openHud()) hud->AddConsolePadListeners(clearFocus);
}

void HudTeamHooks::refreshHudTeam() {
    UICEOHUD* hud = openHud();
    if (!hud) return;
    // The notifications are refreshed after InitTeam, on the cards it has just set up.
    hud->InitTeam();
    hud->refreshNotification(club::CEONotificationType::SKILL_POINTS);
    hud->refreshNotification(club::CEONotificationType::GAMER_INJURY);
    hud->refreshNotification(club::CEONotificationType::GAMER_BAN);
}

// The manager leaves what it was doing at once and negotiates the renewal.
void HudTeamHooks::startRenewalNegotiation(int gamerId) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) return;
    // The event carries the gamer's id into the negotiation state.
    player->ChangeState(club::CEOState_Negotiation::Name, core::StateChangeReason::ACTION, true,
                        std::make_shared<club::CEONegotiationEvent>(gamerId, true));
}

}  // namespace ui
