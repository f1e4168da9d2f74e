/*
 * Holds the base mode's spawner and player steps, which build on one another: the spawner's
 * start-up ends, its pawn becomes the player, and the player gets a first state. A missing spawner
 * or player skips its step.
 */
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/routine_wait.h"
#include "core/game_mode/spawner_manager_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"

namespace core {

engine::Routine GameMode_Base::startSpawner() {
    if (SpawnerManagerBase* spawner = m_spawnerManager)
        co_await RunAndWait(spawner, spawner->Init());
}

void GameMode_Base::takePlayerFromSpawner() {
    if (m_spawnerManager) m_player = m_spawnerManager->Pawn();
}

void GameMode_Base::startPlayer() {
    if (!m_player) return;
    m_player->SetInitialState(SceneLoader::ActualScene() == SceneType::CUSTOMIZE_MENU ? "Customize"
                                                                                      : "Idle");
    // The pending event is resolved only after the initial state is set.
    m_player->ResolvePendingEvent();
}

}  // namespace core
