/*
 * Runs the pause popup of a match: FillData wires the buttons, AfterOpen focuses continue, and the
 * handlers go through resume() to lift the pause and close the popup.
 */
#include "ui/frontend/pause/ui_match_pause.h"

#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "engine/ui/selectable.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

void resume() {
    if (core::GameMode_Base* mode = core::GM::Get()) mode->UnPauseGame();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::MATCH_PAUSE);
}

}  // namespace

void UIMatch_Pause::FillData() {
    // The listeners hold this Ref and test it before the call, so a click does nothing once the
    // Ref is empty.
    engine::Ref<UIMatch_Pause> self(this);
    if (continueButton) {
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener([self] {
            if (self) self->OnContinue();
        });
    }
    if (exitButton) {
        exitButton->onClick.removeAllListeners();
        exitButton->onClick.addListener([self] {
            if (self) self->OnExit();
        });
    }
    if (autoresolveButton) {
        autoresolveButton->onClick.removeAllListeners();
        autoresolveButton->setInteractable(false);
    }
}

void UIMatch_Pause::AfterOpen() {
    if (GameMode_GUIManager* manager = UI::Get(); manager && continueButton)
        manager->SetFocus(&continueButton->gameObject());
}

void UIMatch_Pause::OnContinue() {
    resume();
}

void UIMatch_Pause::OnAutoResolve() {
    resume();
}

void UIMatch_Pause::OnExit() {
    // Lifts the pause and closes the popup before the main scene is requested, so the mode is not
    // left paused during the change.
    resume();
    core::SceneLoader::LoadScene(core::SceneType::MAIN);
}

}  // namespace ui
