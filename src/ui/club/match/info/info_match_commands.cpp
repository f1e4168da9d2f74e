// The match information screen's play and auto-resolve commands, as the pre-match screen and
// the auto-resolve screen run them for the stored match set-up.

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_state_play_match.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_records.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/match/match_screen_requests.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

// Both pre-match GUIs are closed together; without a manager there is nothing to do.
void closePrematch(GameMode_GUIManager* manager) {
    if (!manager) return;
    manager->DisableGUI(GUIType::CEO_PREMATCH);
    manager->DisableGUI(GUIType::CEO_PREMATCH_INFO);
}

void toMatchSound() {
    if (auto* sound = core::SoundManager::Instance())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
}

}  // namespace

// Starts the interactive route. The bonus points are reset first so that none carry over from an
// earlier match, and the pre-match GUIs are closed before the bans GUI is shown and the draft is
// opened.
void UICEOInfoMatch::onPlayGame() {
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    GameMode_GUIManager* manager = UI::Get();
    closePrematch(manager);
    if (manager) manager->ShowGUI(GUIType::CEO_MATCH_BANS);
    toMatchSound();
    core::GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(true));
    core::screens().open(MatchDraftRequest{});
}

// Simulates the stored match in one go and shows its result. The bonus points are cleared even
// when it then returns early for lack of a simulator or match data.
void UICEOInfoMatch::onAutoResolve() {
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    match::KYNMatchSimulator* simulator = match::KYNMatchSimulator::Instance();
    const auto& data = match::KYNMatchSimulator::matchData;
    if (!simulator || !data) return;
    match::MatchCEOResult result = simulator->SimulateAllMatch();
    // The update needs the finished result, and the result screen is given that same result before
    // its GUI is shown.
    match::KYNMatchSimulator::updateAfterMatch(result, *data, true);
    base::port<MatchResultScreenPort>().Init(result);
    GameMode_GUIManager* manager = UI::Get();
    closePrematch(manager);
    toMatchSound();
    if (manager) manager->ShowGUI(GUIType::CEO_MATCH_RESULT);
}

}  // namespace ui
