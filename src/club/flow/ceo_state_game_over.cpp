/*
 * Shows the game over screen with the flow locked and the camera held. Closing it asks the
 * controller to go back to the hub, while the team offers event swaps screens without ending the
 * state.
 */
#include "club/flow/ceo_state_game_over.h"

#include <typeinfo>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "core/events/screen_events.h"

namespace club {

void CEOState_GameOver::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    core::screens().open(ui::GUIType::CEO_GAMEOVER);
}

void CEOState_GameOver::ManageEvent(const core::BaseEventPtr& e) {
    if (!e) return;
    if (typeid(*e) == typeid(core::ClickedCloseEvent)) {
        stopTask();
    } else if (typeid(*e) == typeid(CEOSeasonEnd_ShowTeamOffersEvent)) {
        core::screens().close(ui::GUIType::CEO_GAMEOVER);
        core::screens().open(ui::GUIType::CEO_TEAM_OFFER);
    }
}

void CEOState_GameOver::OnExit() {
    Reset();
    unlockCamera();
}

}  // namespace club
