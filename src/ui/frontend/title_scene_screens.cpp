#include "ui/frontend/title_scene_screens.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_history.h"
#include "engine/core/runtime.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/small_components.h"
#include "ui/frontend/title_menus_port.h"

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

// The main menu root and the team selection are the title menus' own.
void TitleSceneScreens::SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) {
    base::port<TitleMenusPort>().SetSavegameSlots(slots);
}

void TitleSceneScreens::SetMainMenuActive(bool active) {
    base::port<TitleMenusPort>().SetMainMenuActive(active);
}

void TitleSceneScreens::SetTeamSelectionActive(bool active) {
    base::port<TitleMenusPort>().SetTeamSelectionActive(active);
}

void TitleSceneScreens::InitTeamSelection() {
    base::port<TitleMenusPort>().InitTeamSelection();
}

void NotBuiltTitleMenusPort::SetSavegameSlots(const std::vector<DB::SaveGameSlotData>&) {
    base::notBuilt("UIMainMenu.AllSavegameSlots");
}

void NotBuiltTitleMenusPort::SetMainMenuActive(bool) {
    base::notBuilt("UIMainMenu.SetActive");
}

void NotBuiltTitleMenusPort::SetTeamSelectionActive(bool) {
    base::notBuilt("UIMainSelectTeam.SetActive");
}

void NotBuiltTitleMenusPort::InitTeamSelection() {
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
