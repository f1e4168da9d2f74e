/*
 * Carries the title flow's calls to the live objects of the scene: screens are looked up by type
 * through the runtime and the first match is used. No pointer is kept between calls, so a call
 * made before its screen exists does nothing or reports false. FindMainMenu initialises the main
 * canvas, so the calls that work on the menu belong after it.
 */
#include "ui/frontend/title_scene_screens.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_history.h"
#include "engine/core/runtime.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/small_components.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/team_select/ui_main_select_team.h"

namespace ui {

namespace {

UIMainMenu* mainMenuUnder(CanvasLoaderMain& loader) {
    return loader.gameObject().getComponentInChildren<UIMainMenu>(true);
}

// The true flag takes in inactive objects as well, because SetTeamSelectionActive(true) has to
// find a choice that was switched off earlier.
UIMainSelectTeam* findTeamSelection() {
    auto found = engine::Runtime::get().findObjectsOfType<UIMainSelectTeam>(true);
    return found.empty() ? nullptr : found.front();
}

// Moves on past a canvas with no menu under it, while FindMainMenu judges by the first canvas
// alone.
UIMainMenu* findMainMenu() {
    for (CanvasLoaderMain* loader :
         engine::Runtime::get().findObjectsOfType<CanvasLoaderMain>(true))
        if (UIMainMenu* menu = mainMenuUnder(*loader)) return menu;
    return nullptr;
}

}  // namespace

bool TitleSceneScreens::FindMainMenu() {
    auto loaders = engine::Runtime::get().findObjectsOfType<CanvasLoaderMain>();
    if (loaders.empty()) return false;
    // Init has to run before the search, so that a menu it creates under the canvas is found.
    loaders.front()->Init();
    return mainMenuUnder(*loaders.front()) != nullptr;
}

void TitleSceneScreens::ResetPhotocall() {
    characters::Photocall::Reset();
}

void TitleSceneScreens::SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) {
    if (UIMainMenu* menu = findMainMenu()) menu->AllSavegameSlots = slots;
}

void TitleSceneScreens::SetMainMenuActive(bool active) {
    UIMainMenu* menu = findMainMenu();
    if (!menu) return;
    menu->gameObject().setActive(active);
    // The camera is switched through its own reference and may be unset, hence the test.
    if (menu->MenuCamera) menu->MenuCamera->setActive(active);
}

bool TitleSceneScreens::HasTeamSelection() {
    return findTeamSelection() != nullptr;
}

void TitleSceneScreens::SetTeamSelectionActive(bool active) {
    UIMainSelectTeam* choice = findTeamSelection();
    if (!choice) return;
    choice->gameObject().setActive(active);
    if (choice->TeamCamera) choice->TeamCamera->setActive(active);
}

void TitleSceneScreens::InitTeamSelection() {
    if (UIMainSelectTeam* choice = findTeamSelection()) choice->Init();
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
