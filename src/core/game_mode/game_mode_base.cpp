/*
 * Starts a game mode step by step and handles its pausing. The start-up coroutine finds the
 * managers on the same object, then awaits the data manager, clock, cameras, screens, spawner,
 * challenges and game-over watcher in turn, before it prepares the scene's objects and the player.
 * Pausing makes a round trip: the Start button passes the checks in PauseGameButton, PauseGame
 * stops time and opens a screen, and the DisableScreenEvent of that screen brings time and focus
 * back. The button and event registrations made at the end of the start-up are undone in
 * onDestroy.
 */
#include "core/game_mode/game_mode_base.h"

#include <algorithm>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "base/ui/gui_type.h"
#include "base/util/extensions.h"
#include "base/view/outline_object.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_game_over.h"
#include "core/game_mode/routine_wait.h"
#include "core/game_mode/scene_scripts_port.h"
#include "core/game_mode/spawner_manager_base.h"
#include "core/platform/module_base.h"
#include "core/player/player_controller_base.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"

namespace core {

GameMode_Base* GameMode_Base::Get() {
    return m_instance.get();
}

void GameMode_Base::progress(float percent, const char* textKey) {
    base::port<core::ScreenPort>().LoadingSetProgress(percent, textKey);
}

engine::Routine GameMode_Base::Init(World_Info_GameMode* worldInfo) {
    // Set before the start-up runs, so that whatever it starts can already reach this mode through
    // Get. The managers themselves stay null until findManagers has run.
    m_instance = engine::Ref<GameMode_Base>(this);
    m_gameLoaded = false;
    worldInfoParent = worldInfo;
    m_objectsLoaded = false;
    base::port<core::InputPort>().Init();
    co_await InitializeAll();
}

void GameMode_Base::findManagers() {
    engine::GameObject& object = gameObject();
    m_dataManager = object.getComponent<GameMode_DataManager>();
    // The screen manager is a screen-layer component, found through the screen port.
    m_cameraManager = object.getComponent<GameMode_CameraManager>();
    m_spawnerManager = object.getComponent<SpawnerManagerBase>();
    m_GUIManager = base::port<core::ScreenPort>().FindScreenManager(object);
    m_eventManager = object.getComponent<GameMode_EventManager>();
    m_challenges = object.getComponent<GameMode_Challenges>();
    // The plain start-up finds the game-over watcher itself; cheats and match cheats are none
    // in this build yet.
    m_gameOver = nullptr;
    // Cleared explicitly, so Cheats() and MatchCheats() return null after this lookup and callers
    // have to check them.
    m_cheats = nullptr;
    m_matchCheats = nullptr;
}

engine::Routine GameMode_Base::startDataManager() {
    progress(22, "_ui_loading_text_base_2");
    co_await engine::nextFrame();
    // An absent data manager is logged but does not end the start-up, so later steps can meet a
    // null DataManager().
    if (m_dataManager)
        co_await m_dataManager->Init();
    else
        engine::Log::error("Failed to access DataManager");
}

engine::Routine GameMode_Base::InitializeAll() {
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "_ui_loading_text_base_1");

    findManagers();
    co_await startDataManager();

    progress(40, "_ui_loading_text_base_3");

    // The clock is made once per play and survives scene loads; later modes re-subscribe it.
    if (!ScheduleManager::Instance) {
        // The prefab is tried first, and CreatePersistent is the fallback when nothing was
        // spawned. A spawned clock is marked here to outlive scene loads.
        auto* clock = Extensions::CheckAndSpawn<ScheduleManager>(
            ScheduleManager::kPersistentObjectPrefab, ScheduleManager::kPersistentObjectPrefab);
        if (clock) {
            engine::dontDestroyOnLoad(&clock->gameObject());
        } else {
            clock = ScheduleManager::CreatePersistent();
        }
        // Awaited so that the clock's start-up is over before the cameras, screens and spawner
        // begin theirs.
        co_await RunAndWait(clock, clock->Init());
    } else {
        ScheduleManager::Instance->SubscribeEvents();
    }

    if (m_cameraManager) co_await m_cameraManager->Init();
    if (m_GUIManager) co_await base::port<core::ScreenPort>().InitScreenManager(*m_GUIManager);
    // Has to finish before takePlayerFromSpawner below, because the player is the pawn that the
    // spawner placed.
    co_await startSpawner();
    if (m_challenges) co_await m_challenges->Init();
    // findManagers left this pointer null; it is looked up only now, after the other managers have
    // started.
    m_gameOver = gameObject().getComponent<GameMode_GameOver>();
    if (m_gameOver) co_await RunAndWait(m_gameOver, m_gameOver->Init());

    progress(41, "_ui_loading_text_base_4");
    takePlayerFromSpawner();
    progress(42, "_ui_loading_text_base_5");
    co_await InitializeSceneObjects();

    progress(46, "_ui_loading_text_base_9");
    // Comes after InitializeSceneObjects, so the props and modules have been started by the time
    // the player enters its first state.
    startPlayer();
    progress(47, "_ui_loading_text_base_10");
    progress(48, "_ui_loading_text_base_11");

    // The callback keeps its own reference and tests it before the call, because the button can be
    // pressed long after this coroutine has ended. The key `this` is what RemoveOnStart uses to
    // find the entry again.
    base::port<core::InputPort>().AddOnStart(this, [self = engine::Ref<GameMode_Base>(this)] {
        if (self) self->PauseGameButton();
    });
    GameMode_EventManager::AddListener<DisableScreenEvent>(this,
                                                           &GameMode_Base::OnScreenPauseClose);
}

engine::Routine GameMode_Base::InitializeSceneObjects() {
    auto& runtime = engine::Runtime::get();
    auto props = runtime.findObjectsOfType<house::GamePropBase>();
    // Starting from an empty list drops entries of an earlier run; the props found in the scene
    // are registered anew.
    m_gameProps.clear();
    for (house::GamePropBase* prop : props) {
        // Registered before its Init, so a prop already appears in GameProps() while it starts.
        // RegisterGameProp ignores one that is listed already.
        RegisterGameProp(prop);
        prop->Init();
    }

    progress(43, "_ui_loading_text_base_6");
    progress(44, "_ui_loading_text_base_7");

    for (view::OutlineObject* outline : runtime.findObjectsOfType<view::OutlineObject>())
        outline->Init();
    co_await engine::nextFrame();

    // Set before the modules start, so their Init already sees ObjectsLoaded() as true, although
    // the modules, prompts and cutscene directors are still to come.
    m_objectsLoaded = true;
    progress(45, "_ui_loading_text_base_8");

    m_Modules = runtime.findObjectsOfType<ModuleBase>();
    // Each module's start can take several frames, in which another module may be destroyed. The
    // loop therefore walks a copy made of references and tests each one before use, instead of
    // relying on the raw pointers in m_Modules.
    std::vector<engine::Ref<ModuleBase>> modules(m_Modules.begin(), m_Modules.end());
    for (auto& module : modules)
        if (module) co_await RunAndWait(module.get(), module->Init());
    base::port<SceneScriptsPort>().InitPrompts();
    base::port<SceneScriptsPort>().InitCutSceneDirectors();
}

void GameMode_Base::onDestroy() {
    base::port<core::InputPort>().RemoveOnStart(this);
    GameMode_EventManager::RemoveListener<DisableScreenEvent>(this,
                                                              &GameMode_Base::OnScreenPauseClose);
    base::port<core::InputPort>().CleanRegisters();
}

// Null and repeated registrations are ignored, so a prop is listed at most once and a single
// UnRegisterGameProp removes it.
void GameMode_Base::RegisterGameProp(house::GamePropBase* prop) {
    if (!prop) return;
    if (std::find(m_gameProps.begin(), m_gameProps.end(), prop) == m_gameProps.end())
        m_gameProps.push_back(prop);
}

void GameMode_Base::UnRegisterGameProp(house::GamePropBase* prop) {
    std::erase(m_gameProps, prop);
}

void GameMode_Base::RegisterOutline(view::OutlineObject* outline) {
    if (!outline) return;
    if (std::find(m_outlines.begin(), m_outlines.end(), outline) == m_outlines.end())
        m_outlines.push_back(outline);
}

void GameMode_Base::UnRegisterOutline(view::OutlineObject* outline) {
    // Removing an outline that was never registered, or is already gone, has no effect.
    std::erase(m_outlines, outline);
}

void GameMode_Base::PauseGameButton() {
    SceneType scene = SceneLoader::ActualScene();
    if (scene == SceneType::CEO_CINEMATICS) return;
    if (!m_GUIManager) {
        // Without a screen manager no pause screen can open, so the button's callback takes itself
        // off instead of failing at each press.
        base::port<core::InputPort>().RemoveOnStart(this);
        return;
    }
    ScreenService& service = screens();
    engine::GameObject* focused = service.focus();
    // While a text field has the focus, the press belongs to the typing and must not pause the
    // game.
    if (focused && focused->getComponent<engine::ui::InputField>()) return;
    if (scene == SceneType::CUSTOMIZE_MENU || service.isOpen(ui::GUIType::BRASK_CREATE_TEAM) ||
        !m_player)
        return;
    engine::Log::info("scene = " + enumName(scene));
    PauseGame();
}

void GameMode_Base::PauseGame() {
    // The pause screens belong to the screen manager; without one there is nothing to open.
    if (!m_GUIManager) return;
    ScreenService& service = screens();
    // A call while a pause screen is open closes it and returns. Time is not resumed here but in
    // OnScreenPauseClose, once the screen reports its closing.
    if (service.isOpen(ui::GUIType::PAUSE)) {
        service.close(ui::GUIType::PAUSE);
        // The options screen is closed along with its pause screen so that it does not stay behind
        // in the running game.
        service.close(ui::GUIType::PAUSE_OPTIONS);
        return;
    }
    if (service.isOpen(ui::GUIType::MATCH_PAUSE)) {
        service.close(ui::GUIType::MATCH_PAUSE);
        return;
    }
    engine::Log::info("Show PAUSE");
    engine::Time::setTimeScale(0);
    // Stored before the pause screen opens, since opening a screen may move the focus elsewhere.
    previousFocus = engine::Ref<engine::GameObject>(service.focus());
    SceneType scene = SceneLoader::ActualScene();
    service.open(scene == SceneType::MATCH ? ui::GUIType::MATCH_PAUSE
                 : scene == SceneType::MOC ? ui::GUIType::MOC_PAUSE
                                           : ui::GUIType::PAUSE);
}

void GameMode_Base::OnScreenPauseClose(DisableScreenEvent& e) {
    // The event arrives for other screens too, and those must not restart time: closing
    // PAUSE_OPTIONS alone, for instance, leaves the game paused.
    if (e.guiType != ui::GUIType::MATCH_PAUSE && e.guiType != ui::GUIType::PAUSE) return;
    UnPauseGame();
    // The focus is given back only if there was one and its object still exists.
    if (engine::GameObject* focus = previousFocus.get()) screens().setFocus(focus);
}

void GameMode_Base::UnPauseGame() {
    // Sets normal speed outright; a different time scale from before the pause is not restored.
    engine::Time::setTimeScale(1);
    GameMode_EventManager::TriggerEvent(club::CEOGameUnpausedEvent());
}

void GameMode_Base::PauseGamePlayButton() {
    // Only the club HUD of a house scene has a play/pause control.
    if (!SceneLoader::IsHome() || !screens().isOpen(ui::GUIType::HUD_CEO)) return;
    ScheduleManager* clock = ScheduleManager::Instance.get();
    HudTimeControlsPort& controls = base::port<HudTimeControlsPort>();
    // A missing clock counts as not paused, so the press is passed on as a pause.
    if (clock && clock->IsGamePaused())
        controls.OnTimeControlPlay();
    else
        controls.OnTimeControlPause();
}

TaskStartPoint* GameMode_Base::GetStartPoint(TaskStartPoint::EType type) const {
    std::vector<TaskStartPoint*> points;
    for (TaskStartPoint* point : engine::Runtime::get().findObjectsOfType<TaskStartPoint>())
        if (point->pointType == type) points.push_back(point);
    // Must come before the random pick, because an empty list has no valid index.
    if (points.empty()) return nullptr;
    return points[engine::Random::Range(0, static_cast<int>(points.size()))];
}

bool GameMode_Base::AreNPCBlocked() const {
    // The null test comes first, which keeps IsInState from being called without a player.
    return m_player == nullptr || m_player->IsInState("TalkNPC");
}

void GameMode_Base::RestoreGameOver() {
    DB::SaveGame::RestoreGameOverCheckpoint();
}

GameMode_DataManager* DM::Get() {
    GameMode_Base* mode = GameMode_Base::Get();
    // A missing mode and a mode without a data manager both end in null and the same log entry, so
    // callers must check the result. This includes calls made before findManagers has run.
    GameMode_DataManager* manager = mode ? mode->DataManager() : nullptr;
    if (!manager) engine::Log::error("Failed to access DataManager");
    return manager;
}

}  // namespace core
