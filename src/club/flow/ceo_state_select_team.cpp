/*
 * Shows the team selection screen and marks the save as manager mode on entry. The one event
 * handled here is the step back, which loads the customize scene; the state never stops itself.
 */
#include "club/flow/ceo_state_select_team.h"

#include <typeinfo>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"

namespace club {

void activateManagerMode() {
    if (core::GameMode_DataManager* data = core::DM::Get()) {
        data->ActivatePRO_CEO();
        return;
    }
    // Without a data manager the mark still reaches the save.
    engine::Log::warning("No data manager to mark the manager mode; writing the sheet directly");
    // Writes the sheet value directly, since there is no manager object to call ActivatePRO_CEO
    // on.
    core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::ceo_is_pro_team_mode)->Value =
        1;
}

void CEOState_SelectTeam::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    activateManagerMode();
    core::screens().open(ui::GUIType::CEO_SELECT_TEAM);
    lockCamera();
}

void CEOState_SelectTeam::ManageEvent(const core::BaseEventPtr& e) {
    // The typeid comparison accepts this exact event type and no derived one; e is tested first
    // because it is dereferenced.
    if (!e || typeid(*e) != typeid(CEONewGame_PreviousStep)) return;
    // The extras are set before the scene load is requested, so they are already in place for the
    // scene that follows.
    CEOState_CreateTeam_Extras::SetExtras(1, SpecialReturnPointType::NONE);
    core::SceneLoader::LoadScene(core::SceneType::CEO_CUSTOMIZE_MENU);
}

void CEOState_SelectTeam::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::CEO_SELECT_TEAM);
    setLocked(false);
}

}  // namespace club
