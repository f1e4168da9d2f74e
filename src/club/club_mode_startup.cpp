/*
 * Holds the steps that bring the club mode up: collecting its managers, settling the game type,
 * starting the persistent clock and initializing the managers one after another. The routines
 * await each Init before moving on, so later steps can rely on earlier ones.
 */
#include "club/club_mode_startup.h"

#include "base/game_type.h"
#include "base/util/extensions.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/routine_wait.h"
#include "core/game_mode/spawner_manager_base.h"
#include "core/ports/core_ports.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace club {

// The values fill ClubManagers by position, so their order must match its fields. A component that
// isn't on the object leaves a null, which startClubManagers skips.
ClubManagers findClubManagers(const engine::GameObject& object) {
    return {object.getComponent<GameMode_CEOTeam>(), object.getComponent<GameMode_CEOHistory>(),
            object.getComponent<GameMode_Finances>(), object.getComponent<GameMode_CEOMarket>(),
            object.getComponent<GameMode_CEOTimer>()};
}

// CEO_MATCH and PRO_MODE are kept as they are; a type other than these and CEO_MODE is replaced by
// CEO_MODE.
void correctClubGameType() {
    core::GameType type = core::GameMode_DataManager::getGameType();
    if (type == core::GameType::CEO_MATCH) {
        engine::Log::error("NO vamos a cambiar de modo de juego porque estamos en CEO_MATCH");
    } else if (type != core::GameType::CEO_MODE && type != core::GameType::PRO_MODE) {
        core::GameMode_DataManager::setGameType(core::GameType::CEO_MODE);
    }
}

// The clock outlives a single start of the mode. The first start creates and initializes it; a
// later one finds Instance set and only subscribes its events again.
engine::Routine startClubClock() {
    using core::ScheduleManager;
    if (!core::ScheduleManager::Instance) {
        auto* clock = core::Extensions::CheckAndSpawn<core::ScheduleManager>(
            core::ScheduleManager::kPersistentObjectPrefab,
            core::ScheduleManager::kPersistentObjectPrefab);
        if (clock) {
            engine::dontDestroyOnLoad(&clock->gameObject());
        } else {
            // Fallback when the prefab gives no clock.
            clock = core::ScheduleManager::CreatePersistent();
        }
        co_await core::RunAndWait(clock, clock->Init());
    } else {
        core::ScheduleManager::Instance->SubscribeEvents();
    }
    // Done on both paths and after Init, so the step from the balance table also applies to a
    // clock that was already running.
    if (core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->SetTimeTickInMinutesBase(
            DB::DAO::Ceo_GameBalance->gb_time_step.value());
}

// Null arguments are skipped. As a coroutine it keeps only a reference to managers, so the
// caller's object must live until the routine ends.
engine::Routine startClubManagers(core::GameMode_CameraManager* cameras,
                                  ui::GameMode_GUIManager* screens,
                                  core::SpawnerManagerBase* spawner,
                                  core::GameMode_Challenges* challenges,
                                  const ClubManagers& managers) {
    if (cameras) co_await cameras->Init();
    if (screens) co_await base::port<core::ScreenPort>().InitScreenManager(*screens);
    if (spawner) co_await core::RunAndWait(spawner, spawner->Init());
    if (challenges) co_await challenges->Init();
    // The mode being started is the current one.
    if (core::GameMode_Base* mode = core::GM::Get()) co_await mode->startCheats();
    // The club's own managers come after the shared ones, in a fixed order with team first and
    // timer last.
    if (managers.team) co_await managers.team->Init();
    if (managers.history) co_await managers.history->Init();
    if (managers.finances) co_await managers.finances->Init();
    if (managers.market) co_await core::RunAndWait(managers.market, managers.market->Init());
    if (managers.timer) co_await core::RunAndWait(managers.timer, managers.timer->Init());
}

}  // namespace club
