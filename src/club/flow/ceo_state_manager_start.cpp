/*
 * Moves a new manager through the opening steps, with currentStep as the position. ManageEvent
 * turns the next and previous events into a step, and GoToStep stores it and either swaps screens
 * or loads a scene. OnEnter shows the stored step, and OnExit closes whichever step screens are
 * left.
 */
#include "club/flow/ceo_state_manager_start.h"

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_select_team.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "club/flow/new_game_ports.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"

namespace club {
namespace {

using core::is;

}  // namespace

void CEOState_ManagerStart::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    activateManagerMode();
    // The step begins as Sponsors and keeps the last value GoToStep was given, so a later entry
    // resumes there.
    GoToStep(currentStep);
    lockCamera();
}

void CEOState_ManagerStart::GoToStep(CreationStep step) {
    // Stored before the switch, so the nested call under Competitons leaves Cinematic as the final
    // value.
    currentStep = step;
    core::ScreenService& screens = core::screens();
    switch (step) {
        case CreationStep::PawnCreation:
            CEOState_CreateTeam_Extras::SetExtras(1, SpecialReturnPointType::NONE);
            core::SceneLoader::LoadScene(core::SceneType::CEO_CUSTOMIZE_MENU);
            break;
        case CreationStep::Objectives:
            screens.open(ui::GUIType::CEO_SEASON_OBJECTIVES);
            screens.close(ui::GUIType::CEO_SPONSORS);
            break;
        case CreationStep::Sponsors:
            screens.close(ui::GUIType::CEO_SEASON_OBJECTIVES);
            screens.close(ui::GUIType::CEO_START_SEASON_COMPETITIONS);
            screens.open(ui::GUIType::CEO_SPONSORS);
            break;
        // Only a passage: it opens no screen of its own and goes straight on to the cinematic.
        case CreationStep::Competitons:
            screens.close(ui::GUIType::CEO_SPONSORS);
            GoToStep(CreationStep::Cinematic);
            break;
        case CreationStep::Cinematic:
            screens.close(ui::GUIType::CEO_START_SEASON_COMPETITIONS);
            base::port<core::ScreenPort>().LoadingShow();
            cinematicPort().setCinematicType(CEOCinematicType::PresentacionEquipo);
            core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS);
            break;
    }
}

// Forward, Objectives leads to Sponsors and Sponsors to Cinematic. In PawnCreation and Cinematic
// both events are ignored.
void CEOState_ManagerStart::ManageEvent(const core::BaseEventPtr& e) {
    if (is<CEONewGame_NextStep>(e)) {
        if (currentStep == CreationStep::Sponsors || currentStep == CreationStep::Competitons)
            GoToStep(CreationStep::Cinematic);
        else if (currentStep == CreationStep::Objectives)
            GoToStep(CreationStep::Sponsors);
    } else if (is<CEONewGame_PreviousStep>(e)) {
        if (currentStep == CreationStep::Competitons)
            GoToStep(CreationStep::Sponsors);
        else if (currentStep == CreationStep::Objectives || currentStep == CreationStep::Sponsors)
            GoToStep(CreationStep::PawnCreation);
    }
}

void CEOState_ManagerStart::OnExit() {
    Reset();
    core::ScreenService& screens = core::screens();
    // All three are closed without asking which step was reached, since the state can be left from
    // any of them.
    screens.close(ui::GUIType::CEO_SEASON_OBJECTIVES);
    screens.close(ui::GUIType::CEO_SPONSORS);
    screens.close(ui::GUIType::CEO_START_SEASON_COMPETITIONS);
    setLocked(false);
}

}  // namespace club
