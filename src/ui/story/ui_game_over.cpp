/*
 * Wires the game over buttons to their handlers, which load the main scene or ask the current game
 * mode to restore itself.
 */
#include "ui/story/ui_game_over.h"

#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "core/scene/scene_type.h"
#include "engine/ui/selectable.h"

namespace ui {

namespace {

template <class Method>
void listenOnly(engine::ui::Button* button, UIGameOver* screen, Method method) {
    if (!button) return;
    // Clears every listener on the button, including those added elsewhere, so a repeated FillData
    // still leaves exactly one.
    button->onClick.removeAllListeners();
    button->onClick.addListener(screen, method);
}

}  // namespace

void UIGameOver::FillData() {
    listenOnly(loadGameButton.get(), this, &UIGameOver::OnClickLoadGame);
    listenOnly(mainMenuButton.get(), this, &UIGameOver::OnClickMainMenu);
    listenOnly(loadCheckpointButton.get(), this, &UIGameOver::OnClickLoadCheckpoint);
}

void UIGameOver::OnClickMainMenu() {
    core::SceneLoader::LoadScene(core::SceneType::MAIN, false);
}

void UIGameOver::OnClickLoadCheckpoint() {
    // With no current game mode the click has no effect.
    if (core::GameMode_Base* mode = core::GM::Get()) mode->RestoreGameOver();
}

}  // namespace ui
