#include "club/flow/ceo_state_play_match.h"
#include "engine/core/time.h"
#include "match/kyn_match_simulator.h"
#include "preview/preview_match.h"
#include "preview/screen_previews.h"
#include "ui/club/match_result/result_screen_port.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

using Manager = ui::GameMode_GUIManager;
using Type = layout::ScreenType;

// The preview league match played out at once and handed to the league, as the quick result
// hands it to this screen.
const ScreenPreview kMatchResultPreview{
    ui::GUIType::CEO_MATCH_RESULT, [](Manager& manager, const Type& type) {
        match::CEOMatchDataPtr data = setPreviewLeagueMatch();
        club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
        match::KYNMatchSimulator* simulator = match::KYNMatchSimulator::Instance();
        if (!simulator) return;
        match::MatchCEOResult result = simulator->SimulateAllMatch();
        match::KYNMatchSimulator::updateAfterMatch(result, *data, true);
        ui::ScreenMatchResult{}.Init(result);
        manager.ShowGUI(type.type);
        // The figures show at rest: the screen's reveal plays at its fast-forward pace, which it
        // ends itself once all is shown.
        engine::Time::setTimeScale(20);
    }};

}  // namespace
}  // namespace vantaro
