/*
 * Brings up the first-start scene in a coroutine and watches for the skip key meanwhile. start
 * launches Init, which publishes the instance and sets up input before InitializeAll loads the
 * data, starts the cinematic, applies the team cosmetics and hides the loading screen.
 */
#include "story/game_mode_super_initial_scene.h"

#include "core/data_manager/game_mode_data_manager.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/runtime.h"
#include "engine/input/input_axes.h"
#include "view/cinematics/super_inicial_cinematic_director.h"
#include "view/emblems/team_pro_cosmetic_loader.h"

namespace story {

void SceneTeamCosmetics::InitTeamProCosmeticLoader() {
    view::TeamProCosmeticLoader::InitAll();
}

void GameMode_SuperInitialScene::start() {
    startRoutine(Init());
}

void GameMode_SuperInitialScene::update() {
    // The axis is read only if it is defined, so a setup without it simply has no skip.
    if (engine::InputAxes::defined(kSkipAxis) && engine::InputAxes::down(kSkipAxis))
        OnSkipKeyPressed();
}

engine::Routine GameMode_SuperInitialScene::Init() {
    m_instance = engine::Ref<GameMode_SuperInitialScene>(this);
    base::port<core::InputPort>().Init();
    co_await InitializeAll();
}

engine::Routine GameMode_SuperInitialScene::InitializeAll() {
    m_dataManager = gameObject().getComponent<core::GameMode_DataManager>();
    co_await engine::nextFrame();
    if (m_dataManager) co_await m_dataManager->Init();
    // The director and the cosmetics start only after the data manager's Init has completed.
    InitSceneDirector();
    base::port<TeamCosmeticsPort>().InitTeamProCosmeticLoader();
    base::port<core::ScreenPort>().LoadingHide();
    if (core::SoundManager* sound = core::SoundManager::Instance()) {
        sound->ChangeDefaultMusic(core::AudioClipPtr());
        sound->SetDefaultAmbient(core::AudioClipPtr());
    }
}

void GameMode_SuperInitialScene::InitSceneDirector() {
    auto directors =
        engine::Runtime::get().findObjectsOfType<view::SuperInicialCinematicDirector>();
    // Only the first director found is started; a scene without one goes on without a cinematic.
    if (!directors.empty()) directors.front()->Init();
}

void GameMode_SuperInitialScene::OnSkipKeyPressed() {
    // The first press only counts (1), the second (2) loads the home, and homeRequested_ stops the
    // third.
    ++skipKey_ocurrences;
    // One load of the home; later presses would only start it again over the first.
    if (skipKey_ocurrences < 2 || homeRequested_) return;
    homeRequested_ = true;
    core::SceneLoader::LoadScene(core::SceneType::HOME);
}

}  // namespace story
