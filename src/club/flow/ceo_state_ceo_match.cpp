/*
 * Locks the flow and the camera while the team selector is open, and on exit drops the simulator's
 * shared match data, which would otherwise outlive the state.
 */
#include "club/flow/ceo_state_ceo_match.h"

#include "base/ui/gui_type.h"
#include "club/flow/flow_ports.h"
#include "data/world/init_teams.h"
#include "match/kyn_match_simulator.h"

namespace club {

void CEOState_CeoMatch::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    core::screens().open(ui::GUIType::MATCH_MODE_TEAM_SELECTOR);
    DB::CCeo_List_Init_Teams_DataDAO::generateInitGamers();
    lockCamera();
}

void CEOState_CeoMatch::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::MATCH_MODE_TEAM_SELECTOR);
    setLocked(false);
    match::KYNMatchSimulator::matchData = nullptr;
}

}  // namespace club
