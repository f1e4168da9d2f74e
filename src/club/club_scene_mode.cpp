/*
 * Brings up a club scene in one routine that pauses at each co_await, so every later step can rely
 * on the part awaited before it: data first, then the clock, then the managers. The loading texts
 * advance between those steps.
 */
#include "club/club_scene_mode.h"

#include "base/events/event_manager.h"
#include "club/ceo_startup_port.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/ports/core_ports.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"

namespace club {

engine::Routine ClubSceneMode::startClubScene(bool correctGameType) {
    auto& port = ceoStartupPort();
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "_ui_loading_text_base_1");
    findManagers();
    // Looked up before the first wait, so the manager accessors already answer while the data
    // manager is still starting; a manager absent from the object stays null.
    m_managers = findClubManagers(gameObject());
    co_await startDataManager();

    // Placed after the data manager's start and ahead of the clock and the managers, which
    // therefore start under the corrected type.
    if (correctGameType) correctClubGameType();

    progress(40, "_ui_loading_text_base_3");
    DB::CNPC_RelationDAO::Reset();
    port.resetCustomizerRandom();
    co_await startClubClock();
    engine::Log::info("<color=green> Normal Speed GameModeCEO</color>");

    co_await startClubManagers(m_cameraManager, m_GUIManager, m_spawnerManager, m_challenges,
                               m_managers);

    progress(41, "_ui_loading_text_base_4");
    takePlayerFromSpawner();
    progress(42, "_ui_loading_text_base_5");
    progress(46, "_ui_loading_text_base_9");
    progress(48, "_ui_loading_text_base_11");
}

void ClubSceneMode::onDestroy() {
    core::GameMode_Base::onDestroy();
    core::GameMode_EventManager::RemoveListener<core::DisableScreenEvent>(
        this, &ClubSceneMode::onScreenClosed);
}

void ClubSceneMode::onScreenClosed(core::DisableScreenEvent&) {
    // The pause screens belong to the screen manager, which is not in this build.
}

}  // namespace club
