/*
 * Brings up the title scene in steps that wait for one another: managers, game data, camera,
 * spawner, screens, then the panels. FillPanels records which menus the scene has, and the
 * scene-loaded event uses that record to choose between the team selection and the club main menu.
 * Both ways into the club menu mark the title scene as the origin and reset the photocall first.
 */
#include "core/game_mode/game_mode_main_menu.h"

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "core/achievements/achievements_manager.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/title_scene_port.h"
#include "core/options/game_options.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loaded_event.h"
#include "core/screens/screen_service.h"
#include "data/hub/dao.h"

namespace core {

engine::Routine GameMode_MainMenu::InitializeAll() {
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "_ui_loading_text_main_1");
    GameMode_EventManager::AddListener<SceneLoadedEvent>(this, &GameMode_MainMenu::onGameLoaded);
    listening_ = true;
    GameOptions::SetInitialValues();

    // The manager pointers used below are each tested, since a scene may not have all of them.
    findManagers();
    if (m_dataManager) co_await m_dataManager->Init();

    // The menu's team lists read the game data and a new game's state, never a save.
    DB::DAO::loadAndClean(kMenuDatabase, [] {});
    co_await engine::nextFrame();

    progress(30, "_ui_loading_text_main_3");
    if (m_cameraManager) co_await m_cameraManager->Init();
    co_await startSpawner();
    if (m_GUIManager) co_await base::port<core::ScreenPort>().InitScreenManager(*m_GUIManager);
    co_await engine::nextFrame();

    progress(40, "_ui_loading_text_main_4");
    DB::SaveGame::SetGameID("");
    co_await FillPanels();

    progress(48, "_ui_loading_text_main_5");
}

engine::Routine GameMode_MainMenu::FillPanels() {
    TitleScenePort& scene = titleScene();
    hasMainMenu_ = scene.FindMainMenu();
    hasTeamSelection_ = scene.HasTeamSelection();
    co_await engine::nextFrame();
    // The slots go to the main menu, so they are read only when FindMainMenu has found one.
    if (hasMainMenu_) scene.SetSavegameSlots(DB::SaveGame::GetAllSavedGames());
}

void GameMode_MainMenu::onGameLoaded(SceneLoadedEvent&) {
    CheckShowFirstTeam();
    AchievementsManager::UnlockAchievement(kWelcomeAchievement);
}

void GameMode_MainMenu::CheckShowFirstTeam() {
    // A favourite team of 0 means none is chosen yet. FillPanels sets hasTeamSelection_, so the
    // selection is offered only if that step ran before the load event; otherwise the club menu
    // opens.
    if (GameOptions::GetFavouriteTeam() == 0 && hasTeamSelection_) {
        OpenTeamSelection();
        return;
    }
    TitleScenePort& scene = titleScene();
    if (hasTeamSelection_) scene.SetTeamSelectionActive(false);
    scene.MarkComesFromMainScene();
    scene.ResetPhotocall();
    screens().open(ui::GUIType::CEO_MAIN_MENU);
}

void GameMode_MainMenu::OpenTeamSelection() {
    TitleScenePort& scene = titleScene();
    // The main menu and its screen are put away before the selection is switched on, and the
    // selection is initialised once it is active.
    scene.SetMainMenuActive(false);
    screens().close(ui::GUIType::CEO_MAIN_MENU);
    scene.SetTeamSelectionActive(true);
    scene.InitTeamSelection();
}

void GameMode_MainMenu::teamSelected() {
    TitleScenePort& scene = titleScene();
    scene.SetTeamSelectionActive(false);
    scene.MarkComesFromMainScene();
    scene.ResetPhotocall();
    screens().open(ui::GUIType::CEO_MAIN_MENU);
}

void GameMode_MainMenu::onDestroy() {
    GameMode_Base::onDestroy();
    // Removal happens only after a registration, and clearing the flag keeps it from running
    // twice.
    if (listening_)
        GameMode_EventManager::RemoveListener<SceneLoadedEvent>(this,
                                                                &GameMode_MainMenu::onGameLoaded);
    listening_ = false;
}

}  // namespace core
