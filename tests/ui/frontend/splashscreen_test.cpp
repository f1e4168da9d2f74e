/*
 * Drives a splash screen through simulated frames and watches what it changes outside itself: the
 * mixer's music level, the logo, the log, the scene being loaded and the control mode. The first
 * frame applies the stored volumes and switches the logo on. Nothing further happens until
 * CountToMoveToScene starts the wait that ends with the main scene loading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/screen_fixture.h"
#include "core/options/game_options.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/preferences.h"
#include "input/input_event_manager.h"
#include "ui/frontend/loading.h"
#include "ui/frontend/splashscreen.h"

namespace {

using core::GameOptions;
using core::SoundManager;

float musicLevel() {
    // NaN equals nothing, so a read that leaves the value untouched fails the comparison.
    float value = std::nanf("");
    SoundManager::Instance()->audioMixerGroups.front().audioMixer->audioMixer->GetFloat(
        "MusicVolume", value);
    return value;
}

class SplashscreenTest : public ScreenTest {
  protected:
    // A splash with its logo switched off, as the splash scene makes it.
    ui::Splashscreen* spawnSplash() {
        auto* object = engine::GameObject::create("SplashScreen");
        logo = engine::GameObject::create("Logo");
        logo->setActive(false);
        auto* splash = object->addComponent<ui::Splashscreen>();
        splash->zanthGO = engine::Ref<engine::GameObject>(logo);
        return splash;
    }
    engine::GameObject* logo = nullptr;
};

TEST_F(SplashscreenTest,
       StoredVolumesApplyBeforeTheLogoAndTheMainSceneLoadsEightSecondsAfterTheCall) {
    GameOptions::OptionFile stored;
    stored.sound.Music = 0.5f;
    stored.sound.General = 0.8f;
    engine::PlayerPrefs::SetString(GameOptions::kPreferenceKey, GameOptions::toJson(stored));
    GameOptions::resetForTesting();

    ui::Splashscreen* splash = spawnSplash();
    EXPECT_EQ(splash->waitTime, 4.0f);
    engine::Runtime::get().frame();
    // The general volume scales the music: 0.5 times 0.8 gives 0.4, converted by PercentToVolume.
    EXPECT_FLOAT_EQ(musicLevel(), SoundManager::PercentToVolume(0.4f));
    EXPECT_TRUE(logo->activeSelf());

    // Without the initialiser's call the splash stays on its logo.
    engine::Runtime::get().runFrames(15 * 60);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
    EXPECT_TRUE(logo->activeSelf());

    engine::LogCapture log;
    splash->CountToMoveToScene();
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "A ESPERAR"));
    // At 60 frames a second eight seconds are 480 frames; checking at 477 and again at 482
    // brackets the moment.
    engine::Runtime::get().runFrames(8 * 60 - 3);
    EXPECT_FALSE(log.contains(engine::LogLevel::Info, "LETSGO"));
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
    engine::Runtime::get().runFrames(5);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "LETSGO"));
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::MAIN);
    EXPECT_TRUE(ui::Loading::IsOpen());
    EXPECT_TRUE(input::InputEventManager::IsControlSetFirstTime());
    EXPECT_FALSE(input::InputEventManager::IsGamePadControlled());
}

}  // namespace
