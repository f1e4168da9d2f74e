/*
 * Walks through club creation one CreationStep at a time. OnEnter asks the controller for the next
 * step or, with a special return point set, jumps straight to the players screen. Next and
 * previous events reach ManageEvent, which moves currentStep by one through GoToStep, and GoToStep
 * opens and closes the screens or loads a scene. The tutorial flag, settled in Init, picks between
 * the two variants of a step.
 */
#include "club/flow/ceo_state_create_team.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "club/flow/new_game_ports.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "core/screens/dayflow_requests.h"

namespace club {
namespace {

using core::is;

bool unlocked(DB::CEOHistoryBlock block) {
    return GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}

}  // namespace

// Worked out at registration, not per visit: unlocking TEAM_CREATION later leaves the flag as it
// is until Init runs again.
void CEOState_CreateTeam::Init() {
    GameMode_CEO* mode = core::GMCEO::Get();
    isInTutorial = mode && mode->CEOHistory() && !unlocked(DB::CEOHistoryBlock::TEAM_CREATION);
}

void CEOState_CreateTeam::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    if (CEOState_CreateTeam_Extras::specialReturnPointType == SpecialReturnPointType::NONE)
        sendToController(std::make_shared<CEONewGame_NextStep>());
    else
        GoToStep(CreationStep::CreateTeamPlayers);
    lockCamera();
}

void CEOState_CreateTeam::GoToStep(CreationStep step) {
    currentStep = step;
    core::ScreenService& screens = core::screens();
    switch (step) {
        case CreationStep::PawnCreation:
            if (!unlocked(DB::CEOHistoryBlock::LEAGUES)) {
                CEOState_CreateTeam_Extras::SetExtras(1, SpecialReturnPointType::NONE);
                core::SceneLoader::LoadScene(core::SceneType::CEO_CUSTOMIZE_MENU);
            }
            break;
        case CreationStep::ShowNews:
            // With LEAGUES unlocked the news is skipped and currentStep ends at CreateTeam (2),
            // not ShowNews (1), so the next step event leads on to the players screen (3).
            if (unlocked(DB::CEOHistoryBlock::LEAGUES))
                GoToStep(CreationStep::CreateTeam);
            else
                screens.open(ui::GUIType::CEO_CEO_HIRED);
            break;
        case CreationStep::CreateTeam: {
            if (isInTutorial) {
                screens.close(ui::GUIType::CEO_CEO_HIRED);
                screens.open(core::TutorialClubCreationRequest{});
            } else {
                screens.open(core::ClubCreationRequest{});
            }
            break;
        }
        case CreationStep::CreateTeamPlayers:
            screens.close(ui::GUIType::CEO_CREATE_TEAM);
            screens.close(ui::GUIType::CEO_CREATE_TEAM_TUTORIAL);
            screens.open(ui::GUIType::CEO_CREATE_TEAM_PLAYERS);
            break;
        case CreationStep::ExitCreate:
            // Cleared so that a later entry does not jump to the players screen again.
            CEOState_CreateTeam_Extras::specialReturnPointType = SpecialReturnPointType::NONE;
            screens.close(ui::GUIType::CEO_CREATE_TEAM);
            if (isInTutorial) {
                // Unlocked before the house loads, so an Init that runs afterwards no longer finds
                // the tutorial case.
                GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::TEAM_CREATION);
                core::SceneLoader::LoadCEOHouse();
            } else {
                cinematicPort().setCinematicType(CEOCinematicType::PresentacionEquipo);
                core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS);
            }
            break;
    }
}

void CEOState_CreateTeam::ManageEvent(const core::BaseEventPtr& e) {
    if (is<CEONewGame_NextStep>(e)) {
        // Step numbers are consecutive: from CreateTeam (2), adding 1 gives CreateTeamPlayers (3).
        // The first and last steps are guarded because 0 - 1 and 4 + 1 name no step.
        if (currentStep != CreationStep::ExitCreate)
            GoToStep(static_cast<CreationStep>(static_cast<int>(currentStep) + 1));
    } else if (is<CEONewGame_PreviousStep>(e)) {
        if (currentStep != CreationStep::PawnCreation)
            GoToStep(static_cast<CreationStep>(static_cast<int>(currentStep) - 1));
    }
}

// Closes the screens of all steps, whichever is current, because a step may leave one up:
// ExitCreate, for one, does not close the players screen.
void CEOState_CreateTeam::OnExit() {
    Reset();
    core::ScreenService& screens = core::screens();
    screens.close(ui::GUIType::CEO_CEO_HIRED);
    screens.close(ui::GUIType::CEO_CREATE_TEAM);
    screens.close(ui::GUIType::CEO_CREATE_TEAM_TUTORIAL);
    screens.close(ui::GUIType::CEO_CREATE_TEAM_PLAYERS);
    setLocked(false);
}

}  // namespace club
