/*
 * Starts a scene up behind the loading screen and fills it with a crowd. awake() launches one
 * routine that loads the additional scenes in turn, applies options and sounds, creates the game
 * mode and waits for its Init, then spawns the crowd, has the characters dressed, hands over the
 * camera profile and ends in finishLoading(). The photocall handler is a second way into that same
 * ending. The crowd is first planned as a list of spawn kinds, without touching the scene, and
 * then spawned entry by entry.
 */
#include "core/scene/world_info_game_mode.h"

#include <algorithm>
#include <functional>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "core/analytics/my_analytics.h"
#include "core/camera/camera_rig_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/photocall_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/routine_wait.h"
#include "core/options/game_options.h"
#include "core/ports/core_ports.h"
#include "core/scene/crowd_spawn_port.h"
#include "core/scene/scene_characters_port.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace core {

// --- Crowd ---

int World_Info_CrowdSpawner::ScaleToQuality(int maxInstances, int quality) {
    // Quality 0 still gives a sixth of the crowd and quality 5 all of it. The fraction is cut off:
    // 30 at quality 2 gives 3 / 6 * 30 = 15, and 15 gives 7.
    return static_cast<int>((static_cast<float>(quality) + 1.0f) / 6.0f *
                            static_cast<float>(maxInstances));
}

// The counter i runs on through the three loops, so their bounds are positions in spawns, not
// amounts per kind. With 40 points, 2 of them must-fill, a maximum of 30 and all relations found:
// total is 30, 6 relations are asked for, positions 0 to 1 are Fixed, 2 to 5 Related and 6 to 23
// Extra.
World_Info_CrowdSpawner::CrowdPlan World_Info_CrowdSpawner::Plan(
    int totalSpawnPoints, int mustFillSpawnPoints, int maxInstances,
    const std::function<int(int asked)>& relationsFor) {
    CrowdPlan plan;
    // The must-fill points can lift the total above maxInstances, yet each loop still stops at
    // maxInstances.
    plan.total = std::max(std::min(totalSpawnPoints, maxInstances), mustFillSpawnPoints);
    int i = 0;
    for (; i < mustFillSpawnPoints && i < maxInstances; ++i)
        plan.spawns.push_back(SpawnKind::Fixed);
    plan.relationsAsked = plan.total / 5;
    plan.relations = relationsFor ? relationsFor(plan.relationsAsked) : 0;
    for (; i < plan.relations && i < maxInstances; ++i)
        plan.spawns.push_back(SpawnKind::Related);
    for (; i < plan.total - plan.relations && i < maxInstances; ++i)
        plan.spawns.push_back(SpawnKind::Extra);
    return plan;
}

void World_Info_CrowdSpawner::SearchAndSpawn() {
    // The result is stored back into the field, so a second call would scale an already scaled
    // number.
    maxInstances = ScaleToQuality(maxInstances, GameOptions::GetGraphicsOptions().Quality);
    // The crowd stands on the spawner's points; a scene without a spawner has none.
    CrowdSpawnPort& spawner = base::port<core::CrowdSpawnPort>();
    if (!spawner.HasSpawner()) return;
    std::vector<int> relations;
    CrowdPlan plan =
        Plan(spawner.GetTotalSpawnPointNumber(), spawner.GetMustFillSpawnPointNumber(),
             maxInstances, [&](int asked) {
                 // Runs inside Plan, so relations is complete before the loop below reads it, and
                 // its size is the relation count Plan works with.
                 for (const auto& row : DB::CNPC_RelationDAO::GetRandomRelations(asked))
                     relations.push_back(row->id.get());
                 return static_cast<int>(relations.size());
             });
    for (size_t i = 0; i < plan.spawns.size(); ++i) {
        SpawnKind kind = plan.spawns[i];
        // The position in the plan is also the index into relations. It stays in range because
        // Plan places Related only at positions below the relation count; rows at positions taken
        // by Fixed go unused.
        int relationId = kind == SpawnKind::Related ? relations[i] : 0;
        // The plan counts on a free point for each spawn; a full scene skips the rest.
        if (!spawner.SpawnAtFreePoint(kind, kind != SpawnKind::Fixed, relationId))
            engine::Log::warning("No free spawn point for crowd character " +
                                 std::to_string(i + 1) + " of " +
                                 std::to_string(plan.spawns.size()) + "; it is not spawned");
    }
}

// --- Scene start-up ---

std::string World_Info_GameMode::GetBuildVersion() {
    return engine::Application::version();
}

// The separate flag also remembers a search that found nothing, so the children are searched once
// at most and a blocker added after the first call is not noticed.
const std::vector<view::ContextOptionType>* World_Info_GameMode::GetContextualMenuBlockedOptions() {
    if (!menuBlockerSought_) {
        menuBlockerSought_ = true;
        menuBlocker_ = engine::Ref<World_Info_ContextualMenuBlocker>(
            gameObject().getComponentInChildren<World_Info_ContextualMenuBlocker>(true));
    }
    World_Info_ContextualMenuBlocker* blocker = menuBlocker_.get();
    return blocker ? &blocker->blockedOptions : nullptr;
}

void World_Info_GameMode::awake() {
    if (createLisiner)
        engine::Log::info("No creamos Audio Listener porque la camara ya tiene uno.");
    MyAnalytics::INITIALIZE_ANALYTICS();
    // A repeated awake must not leave two loading routines running side by side.
    if (m_loading) stopRoutine(m_loading);
    m_loading = startRoutine(loadingRoutine());
}

// Keeps the event manager from calling into a destroyed component if the handler was subscribed
// elsewhere.
void World_Info_GameMode::onDestroy() {
    GameMode_EventManager::RemoveListener<PhotocallFinishedEvent>(
        this, &World_Info_GameMode::OnPhotocallFinished);
}

// The name is taken by value because the coroutine outlives the caller's expression. Without an
// operation to wait for, it pauses one second and the start-up carries on.
engine::Routine World_Info_GameMode::loadAdditive(std::string sceneName) {
    engine::AsyncOperationPtr operation = SceneLoader::LoadSceneAdditive(sceneName);
    if (operation) {
        std::function<bool()> loaded = [operation] { return operation->isDone(); };
        co_await engine::until(loaded);
    } else
        co_await engine::seconds(1);
}

engine::Routine World_Info_GameMode::loadingRoutine() {
    // finishLoading() later recognises this silence and replaces it with the scene's own
    // environment.
    SoundManager::Instance()->TransitionToEnvironment(SoundManager_Environment::Silence, 0.1f);
    base::port<core::ScreenPort>().LoadingShow();
    base::port<core::ScreenPort>().LoadingSetProgress(0, "_ui_loading_text_world_info_1");
    base::port<core::ScreenPort>().LoadingSetProgress(5, "_ui_loading_text_world_info_2");

    if (!cosmeticScene.SceneName().empty()) {
        co_await loadAdditive(cosmeticScene.SceneName());
        co_await engine::endOfFrame();
    }
    base::port<core::ScreenPort>().LoadingSetProgress(10, "_ui_loading_text_world_info_2");

    // Iterates over a copy, since the routine is suspended between loads and a change to
    // additiveScenes meanwhile would invalidate the iteration.
    auto scenes = additiveScenes;
    for (const SceneField& scene : scenes)
        if (!scene.SceneName().empty()) co_await loadAdditive(scene.SceneName());
    base::port<core::ScreenPort>().LoadingSetProgress(20, "_ui_loading_text_world_info_3");

    GameOptions::SetSceneInitialValues();
    SoundManager* sound = SoundManager::Instance();
    sound->ChangeDefaultMusic(sceneBaseMusic);
    sound->SetDefaultAmbient(sceneBaseAmbient);

    GameMode_Base* mode = Extensions::CheckAndSpawn<GameMode_Base>(gameModeAsset, gameModeAsset);
    // Stored before Init runs, so GameModeBase() already answers while the mode is initialising.
    m_gameModeBase = engine::Ref<GameMode_Base>(mode);
    engine::Log::info("CODEWORLD INFO -----------------------------------------------------");
    // A missing mode does not end the routine; otherwise the loading screen would never be hidden.
    if (!mode) {
        engine::Log::error("The game-mode asset \"" + gameModeAsset +
                           "\" gives no game mode; the scene starts without one");
    } else {
        // The crowd, the dressing and the scene-loaded event all wait for this.
        co_await RunAndWait(mode, mode->Init(this));
    }

    base::port<core::ScreenPort>().LoadingSetProgress(50, "_ui_loading_text_world_info_4");
    if (auto* crowd = getComponent<World_Info_CrowdSpawner>()) crowd->SearchAndSpawn();
    base::port<core::ScreenPort>().LoadingSetProgress(55, "_ui_loading_text_world_info_5");
    // Characters spawned so far are dressed now, later ones at their spawn.
    base::port<core::SceneCharactersPort>().CustomizeCharacters();
    base::port<core::ScreenPort>().LoadingSetProgress(60, "_ui_loading_text_world_info_6");
    handOverCameraProfile();
    finishLoading();
}

// Does nothing when the mode, its camera manager, the main camera or its cameraMoveCommon is
// missing.
void World_Info_GameMode::handOverCameraProfile() {
    GameMode_CameraManager* cameras = m_gameModeBase ? m_gameModeBase->CameraManager() : nullptr;
    CameraHolder* main = cameras ? cameras->MainCamera() : nullptr;
    if (main && main->cameraMoveCommon)
        base::port<core::CameraRigPort>().SetcurrentCameraProfile(
            *main->cameraMoveCommon, sceneInitialPostProcessingProfile, true);
}

void World_Info_GameMode::finishLoading() {
    base::port<core::ScreenPort>().LoadingSetProgress(70, "_ui_loading_text_world_info_7");
    // Marked before the event goes out, so that a listener asking the mode finds it loaded.
    if (m_gameModeBase) m_gameModeBase->setGameLoaded(true);
    GameMode_EventManager::TriggerEvent(SceneLoadedEvent());
    base::port<core::ScreenPort>().LoadingSetProgress(100, "");
    base::port<core::ScreenPort>().LoadingHide();
    SoundManager* sound = SoundManager::Instance();
    SoundManager_Environment current = sound->Getactualenvironment();
    // An environment chosen during the start-up, for instance by the game mode, is kept; only None
    // or Silence gives way to the scene's setting.
    if (current == SoundManager_Environment::None || current == SoundManager_Environment::Silence)
        sound->TransitionToEnvironment(sceneSoundInitialEnvironment, 0.5f);
}

void World_Info_GameMode::OnPhotocallFinished(PhotocallFinishedEvent&) {
    // Unsubscribes first, so one subscription runs the ending once.
    GameMode_EventManager::RemoveListener<PhotocallFinishedEvent>(
        this, &World_Info_GameMode::OnPhotocallFinished);
    core::screens().open(core::PortraitLoadingRequest{false});
    finishLoading();
    if (m_gameModeBase)
        if (GameMode_CameraManager* cameras = m_gameModeBase->CameraManager())
            cameras->DefaultLocationManager(true);
}

}  // namespace core
