/*
 * Spreads the credits scene's start-up over several frames while the loading progress moves from
 * 21 to 48. The scene-loaded listener is added before the first wait, so that event can store the
 * end-of-game copy even while the rest of the start-up is still running. Destruction takes back
 * the same registration.
 */
#include "core/game_mode/game_mode_credits.h"

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/title_scene_port.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"

namespace core {

engine::Routine GameMode_Credits::InitializeAll() {
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "");
    GameMode_EventManager::AddListener<SceneLoadedEvent>(this, &GameMode_Credits::onGameLoaded);
    listening_ = true;
    co_await engine::nextFrame();

    progress(30, "");
    co_await FillPanels();
    co_await engine::nextFrame();

    // The data manager is looked for on this object; without one the start-up still runs on to its
    // last progress step.
    m_dataManager = gameObject().getComponent<GameMode_DataManager>();
    if (m_dataManager) co_await m_dataManager->Init();
    co_await engine::nextFrame();
    progress(48, "");
}

engine::Routine GameMode_Credits::FillPanels() {
    hasCreditsController_ = titleScene().InitCredits();
    co_return;
}

void GameMode_Credits::onGameLoaded(SceneLoadedEvent&) {
    // One copy per visit, even when the scene reports itself loaded again.
    if (endGameCopySaved_ || DB::SaveGame::GameID().empty()) return;
    endGameCopySaved_ = true;
    DB::SaveGame::SaveEndGameCopy();
}

void GameMode_Credits::OnEscapePressed() {
    SceneLoader::LoadScene(DB::SaveGame::GameID().empty() ? SceneType::MAIN : SceneType::HOME);
}

void GameMode_Credits::onDestroy() {
    GameMode_Base::onDestroy();
    // The object can be destroyed before InitializeAll has run, so the flag pairs the removal with
    // a real registration.
    if (listening_)
        GameMode_EventManager::RemoveListener<SceneLoadedEvent>(this,
                                                                &GameMode_Credits::onGameLoaded);
    listening_ = false;
}

}  // namespace core
