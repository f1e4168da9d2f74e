#include "ui/frontend/title_scene_screens.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_history.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/small_components.h"

namespace {

GameMode_GUIManager* screenManager() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->GUIManager() : nullptr;
}

}  // namespace

bool TitleSceneScreens::FindMainMenu() {
    auto loaders = engine::Runtime::get().findObjectsOfType<CanvasLoaderMain>();
    if (loaders.empty()) return false;
    loaders.front()->Init();
    return false;
}

void TitleSceneScreens::ResetPhotocall() {
    characters::Photocall::Reset();
}

void TitleSceneScreens::OpenScreen(GUIType screen) {
    if (GameMode_GUIManager* manager = screenManager()) manager->ShowGUI(screen);
}

void TitleSceneScreens::CloseScreen(GUIType screen) {
    if (GameMode_GUIManager* manager = screenManager()) manager->DisableGUI(screen);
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
