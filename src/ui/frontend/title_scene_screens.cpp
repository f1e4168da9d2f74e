#include "ui/frontend/title_scene_screens.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_history.h"
#include "engine/core/runtime.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/small_components.h"

namespace ui {

bool TitleSceneScreens::FindMainMenu() {
    auto loaders = engine::Runtime::get().findObjectsOfType<CanvasLoaderMain>();
    if (loaders.empty()) return false;
    loaders.front()->Init();
    return false;
}

void TitleSceneScreens::ResetPhotocall() {
    characters::Photocall::Reset();
}

// The main menu root is not in this build's title scene.
void TitleSceneScreens::SetSavegameSlots(const std::vector<DB::SaveGameSlotData>&) {
    base::notBuilt("UIMainMenu.AllSavegameSlots");
}

void TitleSceneScreens::SetMainMenuActive(bool) {
    base::notBuilt("UIMainMenu.SetActive");
}

// Nor is the team selection.
void TitleSceneScreens::SetTeamSelectionActive(bool) {
    base::notBuilt("UIMainSelectTeam.SetActive");
}

void TitleSceneScreens::InitTeamSelection() {
    base::notBuilt("UIMainSelectTeam.Init");
}

void TitleSceneScreens::MarkComesFromMainScene() {
    club::GameMode_CEOHistory::comesFromMainScene = true;
}

bool TitleSceneScreens::InitCredits() {
    auto credits = engine::Runtime::get().findObjectsOfType<CreditsController>();
    if (credits.empty()) return false;
    credits.front()->Init();
    return true;
}

}  // namespace ui
