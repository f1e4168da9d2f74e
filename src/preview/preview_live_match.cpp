/*
 * Sets up the preview teams' league match, opens the simulator screen and starts it with the
 * line-ups taken from that match.
 */
#include "preview/preview_live_match.h"

#include "club/flow/ceo_state_play_match.h"
#include "preview/preview_match.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace vantaro {

void showPreviewLiveMatch(ui::GameMode_GUIManager& manager) {
    match::CEOMatchDataPtr data = setPreviewLeagueMatch();
    ui::FirstMatchLineUp lineUp = ui::UICEOPrematchButtons::firstMatchLineUp(data.get());
    // The bonus points are static and outlive a match, so they are reset before this one starts.
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    manager.ShowGUI(ui::GUIType::CEO_MATCH_SIMULATOR);
    ui::CanvasLoader* match = manager.GetGUI(ui::GUIType::CEO_MATCH_SIMULATOR);
    // Without the simulator's screen the match stays set but is not started.
    if (auto* live = dynamic_cast<ui::UICEOMatchSimulator*>(match ? match->screen.get() : nullptr))
        live->Init(lineUp.myGamers, lineUp.myHeroes, lineUp.rivalGamers, lineUp.rivalHeroes,
                   lineUp.myInitiative, lineUp.rivalInitiative);
}

}  // namespace vantaro
