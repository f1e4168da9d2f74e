/*
 * Starts the venue in one awaited sequence: the data manager first, then the clock, the remaining
 * managers, the player and the scene objects, with the intro cut-scene last. The cut-scene runs as
 * its own routine, so start-up finishes without waiting for it. CinematicIntro keeps the state of
 * a run (spawned copies, camera pose, previous ambient) in its own fields: Init fills them and
 * EndAndClear uses them to put things back. The mode plays one shared intro object for its
 * requests, so a run has to end before the next begins.
 */
#include "club/game_mode_ceo_tournament.h"

#include <tuple>

#include "base/club/ceo_flow_events.h"
#include "club/ceo_startup_port.h"
#include "club/club_cameras_port.h"
#include "club/club_mode_startup.h"
#include "club/flow/ceo_state_tournament_idle.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/player/player_controller_base.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/animator.h"
#include "engine/world/camera.h"

using core::SceneLoader;
using core::SceneType;

namespace club {
namespace {

// Keeps the cut-scene alive while it plays, even when the mode's field is replaced.
engine::Routine playCinematic(std::shared_ptr<GameMode_CEOTournament::CinematicIntro> intro,
                              GameMode_CEOTournament& mode) {
    // The routine owns a share of the intro only; the mode is held by reference and must outlive
    // it.
    co_await intro->Init(mode);
}

void tellPlayer(GameMode_CEOTournament& mode, core::BaseEventPtr e) {
    if (core::PlayerControllerBase* player = mode.Player()) player->ManageEvent(e);
}

}  // namespace

engine::Routine GameMode_CEOTournament::InitializeAll() {
    auto& port = ceoStartupPort();
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "_ui_loading_text_base_1");
    findManagers();
    findClubManagers();
    // The venue has neither a market nor a day timer.
    m_ceoMarket = nullptr;
    m_ceoTimer = nullptr;
    // Awaited here so that the relation reset and the club clock below come after the data
    // manager's start.
    co_await startDataManager();

    correctClubGameType();
    progress(40, "_ui_loading_text_base_3");
    DB::CNPC_RelationDAO::Reset();
    port.resetCustomizerRandom();
    co_await startClubClock();
    engine::Log::info("<color=green> Normal Speed CEOTournaments</color>");
    SetTeamCreated();

    co_await startVenueManagers();

    progress(41, "_ui_loading_text_base_4");
    takePlayerFromSpawner();
    progress(42, "_ui_loading_text_base_5");
    co_await InitializeSceneObjects();

    finishVenueStartUp();
}

// Each manager is awaited before the next one starts, so the order of these lines is the start
// order; a manager that was not found is skipped.
engine::Routine GameMode_CEOTournament::startVenueManagers() {
    if (m_cameraManager) co_await m_cameraManager->Init();
    if (m_GUIManager) co_await base::port<core::ScreenPort>().InitScreenManager(*m_GUIManager);
    co_await startSpawner();
    if (m_challenges) co_await m_challenges->Init();
    co_await startCheats();
    if (m_ceoTeam) co_await m_ceoTeam->Init();
    if (m_ceoFinances) co_await m_ceoFinances->Init();
    if (m_ceoHistory) co_await m_ceoHistory->Init();
}

void GameMode_CEOTournament::finishVenueStartUp() {
    core::SceneType scene = core::SceneLoader::ActualScene();
    // These three scenes skip the first-time check and the preparation after creation, but still
    // get the idle state, the pause handlers and the intro below.
    if (scene != core::SceneType::CEO_CUSTOMIZE_MENU && scene != core::SceneType::CEO_CINEMATICS &&
        scene != core::SceneType::CEO_MATCH) {
        CheckFirstTime();
        PrepareGameAfterCreation();
    }
    progress(46, "_ui_loading_text_base_9");
    if (m_player) {
        // The state is set before the pending event is resolved, so that the event meets a player
        // already in the idle state.
        m_player->SetInitialState(CEOState_TournamentIdle::Name);
        m_player->ResolvePendingEvent();
    }
    progress(48, "_ui_loading_text_base_11");
    registerPauseHandlers();
    IntroCinematic();
}

void GameMode_CEOTournament::IntroCinematic() {
    if (cinematicIntro) startRoutine(playCinematic(cinematicIntro, *this));
}

void GameMode_CEOTournament::PlayCinematic(CEOTournamentCinematicType, OnCinematicEnd callback) {
    engine::Log::warning(
        "hace falta crear otras cinematicas de momento vamos a reproducir la intro");
    if (!cinematicIntro) return;
    // Replaces the callback of an earlier request; EndAndClear calls it when the run ends.
    cinematicIntro->onCinematicEnd = std::move(callback);
    startRoutine(playCinematic(cinematicIntro, *this));
}

bool GameMode_CEOTournament::CinematicIntro::CanBePlayed() const {
    // With no items, or a duration of zero or less, Init returns before it touches sound, cameras
    // or objects.
    return !items.empty() && cinematicDuration > 0;
}

engine::Routine GameMode_CEOTournament::CinematicIntro::Init(GameMode_CEOTournament& mode) {
    if (!CanBePlayed()) co_return;
    core::SoundManager* sound = core::SoundManager::Instance();
    if (overrideSceneMusic && sound) {
        // Must be read before SetDefaultAmbient below, or EndAndClear would restore the
        // cut-scene's own ambient.
        originalAmbient = sound->defaultAmbient();
        sound->ActivateSecondaryMusic(cinematicSpecialMusic);
        sound->SetDefaultAmbient(cinematicSpecialAmbient);
    }
    tellPlayer(mode, std::make_shared<PrompterCinematicEvent>());

    // Forgets the references of an earlier run; EndAndClear destroys the objects but leaves the
    // list filled.
    spawnedObjects.clear();
    for (const CinematicItem& item : items) {
        if (item.prefab.empty()) continue;
        engine::GameObject* copy = engine::Runtime::get().instantiate(item.prefab);
        if (!copy) continue;
        // The start pose is copied once, so the copy does not follow the start object if that
        // moves later.
        if (engine::GameObject* start = item.StartPosition.get()) {
            copy->transform().setPosition(start->transform().position());
            copy->transform().setRotation(start->transform().rotation());
        } else {
            copy->transform().setPosition(engine::Vec3());
            copy->transform().setRotation(engine::Quat::identity());
        }
        if (item.animationController)
            if (auto* animator = copy->getComponentInChildren<engine::ui::Animator>(true))
                item.animationController(*animator);
        spawnedObjects.emplace_back(copy);
    }
    // The copies get two frames before their cameras are searched for an active one.
    co_await engine::nextFrame();
    co_await engine::nextFrame();

    ClubCamerasPort& cameras = clubCameras();
    // Saved before the main camera is switched off; EndAndClear places its helper object at this
    // pose.
    std::tie(originPosCamera, originRotCamera) = cameras.mainCameraPose();
    // The game's own cameras are switched off only when a copy brings an active one, so the view
    // is not left without a camera.
    if (GetSpawnedActiveCamera()) {
        cameras.setMainCameraEnabled(false);
        cameras.setScreenCameraEnabled(false);
    }
    co_await engine::seconds(cinematicDuration);
    EndAndClear(mode);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // Follows two frames after EndAndClear has switched the main camera back on, and runs whether
    // or not the screen camera was switched off above.
    cameras.setScreenCameraEnabled(true);
}

void GameMode_CEOTournament::CinematicIntro::EndAndClear(GameMode_CEOTournament& mode) {
    clubCameras().setMainCameraEnabled(true);
    engine::GameObject* helper =
        engine::GameObject::create("Code_Cinematic_animation_camera_helper");
    helper->transform().setPosition(originPosCamera);
    helper->transform().setRotation(originRotCamera);
    // A reference may have become empty during the run, so each is tested before its object is
    // destroyed.
    for (auto& spawned : spawnedObjects)
        if (spawned) engine::destroy(spawned.get());
    core::SoundManager* sound = core::SoundManager::Instance();
    if (overrideSceneMusic && sound) {
        sound->SetDefaultMusic();
        sound->SetDefaultAmbient(originalAmbient);
    }
    // Sent at the end of the run that PrompterCinematicEvent opened. The callback comes last,
    // after the camera, the copies and the sound have been handled.
    tellPlayer(mode, std::make_shared<core::StopTaskEvent>());
    if (onCinematicEnd) onCinematicEnd();
}

engine::Camera* GameMode_CEOTournament::CinematicIntro::GetSpawnedActiveCamera() const {
    for (const auto& spawned : spawnedObjects) {
        if (!spawned) continue;
        for (engine::Camera* camera : spawned->getComponentsInChildren<engine::Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace club
