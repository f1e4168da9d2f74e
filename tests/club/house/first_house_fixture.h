#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "club/club_portraits.h"
#include "club/flow/club_founding.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/store/save_game_data.h"
#include "first_house_player.h"
#include "support/stand_in.h"
#include "ui/layouts/screen_layouts.h"

// The game's own scenes; a new game enters its first house through the club's own loading.
class FirstHouseTest : public GameCoreTest {
  protected:
    // Portraits of the new game are taken as done: the house opens without the portrait scene.
    class NoPortraitStages : public club::PortraitRigClubPortraits {
      public:
        bool hasToGenerateAllPhotos() override { return false; }
    };

    void SetUp() override {
        GameCoreTest::SetUp();
        core::GameScenes::registerAll(rt());
        layout::registerScreenLayouts(rt());
        house::registerSpawnerPrefabs(rt());
        house::registerSpawnerContent(rt());
        standIn<club::ClubPortraitsPort>(std::make_shared<NoPortraitStages>());
    }

    // Steps until the scene of that name is active and its game mode has loaded.
    void arriveIn(const std::string& sceneName) {
        ASSERT_TRUE(runUntil([&] {
            engine::Scene* active = rt().activeScene();
            return active && active->name() == sceneName && gameLoaded();
        }));
    }
    void enterFirstHouse() { enterHouse(0, "House_Team_Garage"); }
    // A new game whose club lives in the house of that index (0 is the first).
    void enterHouse(int house, const std::string& sceneName) {
        core::SceneLoader::LoadScene(core::SceneType::MAIN);
        ASSERT_NO_FATAL_FAILURE(arriveIn("Main"));
        DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
        ASSERT_NO_FATAL_FAILURE(arriveIn("CEO_Customize_Menu"));
        // The wizard's founding mode, in the team-creation scene: its own picks at once.
        const core::SceneType scene = core::SceneLoader::ActualScene();
        core::SceneLoader::setActualSceneForTesting(core::SceneType::CEO_CREATE_TEAM);
        ASSERT_TRUE(club_flow::ClubFounding::finish(club_flow::ClubFounding::defaultClub()));
        core::SceneLoader::setActualSceneForTesting(scene);
        // The club-creation screens' choice: the story skipped.
        if (playsItsDays) first_house::skipTheStory();
        DB::SaveGame::GetSaveGameData()->House = house;
        core::SceneLoader::LoadCEOHouse();
        ASSERT_NO_FATAL_FAILURE(arriveIn(sceneName));
        if (!waitsOutTheIntro) return;
        ASSERT_TRUE(runUntil(first_house::introOver));
    }

    // Days played: the story skipped, the holding screens answered.
    bool playsItsDays = false;
    // The house is entered only once its intro has handed over.
    bool waitsOutTheIntro = true;
};
