/*
 * Gives flow states their shared entry work and their ways out. OnEnter brings the HUD in line
 * with HAS_HUD and the season; events, the stop request included, go through the owning
 * controller; camera locks are raised as global events.
 */
#include "club/flow/ceo_state_base.h"

#include <memory>

#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"

namespace club {

void CEOState_Base::OnEnter() {
    core::ScreenService& screens = core::screens();
    bool seasonHudOpen = screens.isOpen(ui::GUIType::HUD_CEO);
    bool interSeasonHudOpen = screens.isOpen(ui::GUIType::HUD_CEO_INTERSEASON);
    core::GameMode_DataManager* data = core::DM::Get();
    bool seasonActive = data && data->isSeasonActive();
    // Both flags were read before anything opens or closes, so the branches judge the screens as
    // they stood on entry. When a HUD is wanted and either kind is already up, neither is touched.
    if (!HAS_HUD && (seasonHudOpen || interSeasonHudOpen)) {
        screens.close(ui::GUIType::HUD_CEO);
        screens.close(ui::GUIType::HUD_CEO_INTERSEASON);
    } else if (HAS_HUD && !seasonHudOpen && !interSeasonHudOpen) {
        if (seasonActive) {
            screens.open(ui::GUIType::HUD_CEO);
        } else {
            screens.open(ui::GUIType::HUD_CEO_INTERSEASON);
            screens.close(ui::GUIType::CEO_HISTORY);
        }
    }
    // Applies with or without a HUD. Outside a season it opens nothing, so the close above is not
    // undone.
    if (!screens.isOpen(ui::GUIType::CEO_HISTORY) && GameMode_CEOHistory::Get() && seasonActive)
        screens.open(ui::GUIType::CEO_HISTORY);
}

void CEOState_Base::sendToController(const core::BaseEventPtr& e) {
    if (!controller) {
        engine::Log::warning("Flow state " + GetName() + " has no controller to send an event to");
        return;
    }
    controller->ManageEvent(e);
}

void CEOState_Base::stopTask() {
    sendToController(std::make_shared<core::StopTaskEvent>());
}

void CEOState_Base::lockCamera() {
    LockCameraEvent e;
    core::GameMode_EventManager::TriggerEvent(e);
}

void CEOState_Base::unlockCamera() {
    core::UnlockCameraEvent e;
    core::GameMode_EventManager::TriggerEvent(e);
}

}  // namespace club
