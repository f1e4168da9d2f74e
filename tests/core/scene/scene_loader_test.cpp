/*
 * Drives the scene loader in the test runtime and checks what a request leaves behind: the active
 * scene, the scene type the loader reports, the clock, the sound environment, the time scale and
 * the log. Tests that visit scenes use travel(), which requests a load and steps frames until the
 * new game mode is up; some then call LoadScene directly to see the states in between. The house
 * number and scene name tables run no frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/mirror_effect.h"
#include "characters/change_cloth_start_point.h"
#include "club/club_portraits.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/scene/ts_scenes.h"
#include "core/scene/world_info_game_mode.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/store/save_game_data.h"
#include "engine/core/time.h"
#include "support/stand_in.h"

using core::GameMode_Base;
using core::GameScenes;
using core::GM;
using core::GMCEO;
using core::SceneLoader;
using core::SceneType;
using core::ScheduleManager;
using core::SoundManager;
using core::SoundManager_Environment;
using core::TSScenes;

namespace {

// Portraits of the new game are taken as done: the house opens without the portrait scene first.
class NoPortraitStages : public club::PortraitRigClubPortraits {
  public:
    bool hasToGenerateAllPhotos() override { return false; }
};

class SceneLoaderTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        GameScenes::registerAll(rt());
        standIn<club::ClubPortraitsPort>(std::make_shared<NoPortraitStages>());
    }

    std::string activeScene() {
        engine::Scene* s = rt().activeScene();
        return s ? s->name() : "";
    }

    // Loads a scene through the loader and steps until its game mode has loaded.
    void travel(SceneType target, const std::string& sceneName) {
        // A new mode may take the old one's address: watch the old one go instead.
        engine::Ref<GameMode_Base> before(GM::Get());
        // A Ref turns false when its object is destroyed. Going from Main to Main, the scene name
        // and gameLoaded() can both match before anything has happened; only the end of the old
        // mode shows that a load took place.
        bool hadMode = before.get() != nullptr;
        SceneLoader::LoadScene(target);
        // When this fails, only travel() returns; the calling test goes on with its next line.
        ASSERT_TRUE(runUntil(
            [&] { return activeScene() == sceneName && gameLoaded() && (!hadMode || !before); }));
    }
};

TEST_F(SceneLoaderTest, TheEngineListsTheScenesInBuildOrder) {
    auto names = rt().sceneNames();
    ASSERT_EQ(names.size(), static_cast<size_t>(TSScenes::kCount));
    for (int i = 0; i < TSScenes::kCount; ++i) {
        EXPECT_EQ(names[static_cast<size_t>(i)], TSScenes::all()[static_cast<size_t>(i)].Name());
        EXPECT_EQ(TSScenes::all()[static_cast<size_t>(i)].BuildIndex(), i);
    }
    // The loop compares two lists and would pass if both were reordered alike; these fixed numbers
    // would not.
    EXPECT_EQ(TSScenes::Main().BuildIndex(), 1);
    EXPECT_EQ(TSScenes::Loading().BuildIndex(), 2);
    EXPECT_EQ(TSScenes::PhotocallGeneration().BuildIndex(), 20);
}

TEST_F(SceneLoaderTest, AHouseLoadPassesThroughLoadingAndKeepsTheClock) {
    // The title starts no clock; the first house does.
    travel(SceneType::MAIN, "Main");
    travel(SceneType::HOUSE_CEO_1, "House_Team_Garage");
    engine::Ref<ScheduleManager> clock = ScheduleManager::Instance;
    ASSERT_TRUE(clock);

    // Called directly, not through travel(), so that the steps before the target opens can be
    // checked. No frame has run at the next two checks: silence is set within the call, while the
    // current scene is still the house being left.
    SceneLoader::LoadScene(SceneType::HOUSE_CEO_2);
    EXPECT_EQ(SoundManager::Instance()->Getactualenvironment(), SoundManager_Environment::Silence);
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::HOUSE_CEO_1);
    ASSERT_TRUE(runUntil([&] { return activeScene() == "Loading"; }));
    // The loading scene starts the target's load in its first frame: from then on the target
    // counts as the current scene, while the loading scene is still all there is.
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::HOUSE_CEO_2);
    EXPECT_EQ(rt().sceneByName("House_Team_Novatos"), nullptr);
    EXPECT_EQ(rt().sceneByName("House_Team_Garage"), nullptr);

    ASSERT_TRUE(runUntil([&] { return activeScene() == "House_Team_Novatos" && gameLoaded(); }));
    EXPECT_NE(GMCEO::Get(), nullptr);
    // The house brings two more scenes with it, and both must be there once the mode has loaded.
    EXPECT_NE(rt().sceneByName("House_Team_Novatos_Cosmetic_mobile"), nullptr);
    EXPECT_NE(rt().sceneByName("Scene_Base"), nullptr);
    // Alive and the same object: this check rules out a destroyed clock, the next one a
    // replacement.
    EXPECT_TRUE(clock);
    EXPECT_EQ(ScheduleManager::Instance.get(), clock.get());
    EXPECT_EQ(SoundManager::Instance()->Getactualenvironment(), SoundManager_Environment::Garage);
    EXPECT_TRUE(SceneLoader::IsHome());
}

TEST_F(SceneLoaderTest, TheNpcGeneratorStartsTheManagerInTheWardrobeOnItsSpot) {
    travel(SceneType::MAIN, "Main");
    travel(SceneType::CEO_LICENCED_NPC_GENERATOR, "PlayerWardroveTest");
    // The cast gives null for a controller of another type, so the assert checks the type as well.
    auto* controller = dynamic_cast<club::PlayerControllerCEO*>(GM::Get()->Player());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentStateName(), "CEO_WardrobeNPC");
    EXPECT_TRUE(rt().findObjectOfType<characters::ChangeClothStartPoint>());
    EXPECT_TRUE(rt().findObjectOfType<characters::MirrorEffect>());
}

TEST_F(SceneLoaderTest, TheManagerStartHasItsOwnSceneAndStartsTheManagerAtItsSponsors) {
    travel(SceneType::MAIN, "Main");
    engine::LogCapture log;
    travel(SceneType::CEO_MANAGER_START, "CEO_ManagerStart");
    EXPECT_FALSE(log.containsPart("not present on the scenes Dictionary"));
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::CEO_MANAGER_START);
    auto* controller = dynamic_cast<club::PlayerControllerCEO*>(GM::Get()->Player());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentStateName(), "CEO_ManagerStart");
}

TEST_F(SceneLoaderTest, LoadingTheMainSceneEndsTheClock) {
    travel(SceneType::MAIN, "Main");
    travel(SceneType::HOUSE_CEO_1, "House_Team_Garage");
    engine::Ref<ScheduleManager> clock = ScheduleManager::Instance;
    ASSERT_TRUE(clock);

    SceneLoader::LoadScene(SceneType::MAIN);
    // The clock must be gone after a single frame, not just by the time Main is open again.
    rt().frame();
    EXPECT_FALSE(clock);
    ASSERT_TRUE(runUntil([&] { return activeScene() == "Main" && gameLoaded(); }));
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::MAIN);
}

// The options applied from the pause menu load the title while the game is paused.
TEST_F(SceneLoaderTest, TheMainSceneLoadedFromAPauseIsNotFrozen) {
    travel(SceneType::MAIN, "Main");
    travel(SceneType::HOUSE_CEO_1, "House_Team_Garage");
    engine::Time::setTimeScale(0);
    SceneLoader::LoadScene(SceneType::MAIN);
    // Read before any frame runs, so LoadScene itself has to restore the scale.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(runUntil([&] { return activeScene() == "Main" && gameLoaded(); }));
}

TEST_F(SceneLoaderTest, AMissingTargetLogsAndLandsInTheMainMenu) {
    travel(SceneType::MAIN, "Main");
    engine::LogCapture log;
    // HOME is requested but Main is waited for, since the loader falls back to it.
    travel(SceneType::HOME, "Main");
    EXPECT_TRUE(log.contains(
        engine::LogLevel::Error,
        "The scene you are trying to load is not present on the scenes Dictionary!! -> HOME"));
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::MAIN);
}

TEST_F(SceneLoaderTest, HouseNumbersPickTheHouseScene) {
    DB::DAO::createEmpty();
    auto row = std::make_shared<DB::CSave_Game_Data>();
    row->id = DB::DbString("0123456789abcdef0123456789abcdef");
    // Saved once; the loop then changes House on this same object without saving again, so the
    // cases rely on the loader seeing those changes.
    DB::DAO::Save_Game_Data->save(row);

    struct Case {
        const char* gameId;
        int house;
        SceneType target;
    };
    // House counts from zero and the scene types from one: House 0 gives HOUSE_CEO_1, House 4
    // gives HOUSE_CEO_5. Just outside that range, at -1 and 5, the loader picks MAIN and logs that
    // there is no house scene.
    for (const Case& c :
         std::vector<Case>{{"", 0, SceneType::HOUSE_CEO_1},
                           {"0123456789abcdef0123456789abcdef", 0, SceneType::HOUSE_CEO_1},
                           {"0123456789abcdef0123456789abcdef", 4, SceneType::HOUSE_CEO_5},
                           {"0123456789abcdef0123456789abcdef", 5, SceneType::MAIN},
                           {"0123456789abcdef0123456789abcdef", -1, SceneType::MAIN}}) {
        DB::SaveGame::SetGameID(c.gameId);
        row->House = c.house;
        engine::LogCapture log;
        SceneLoader::LoadCEOHouse();
        EXPECT_EQ(SceneLoader::LoadingScene(), c.target) << c.house;
        EXPECT_EQ(log.containsPart("There is no house scene for house"),
                  c.target == SceneType::MAIN)
            << c.house;
    }
}

TEST_F(SceneLoaderTest, SceneNamesMapLetterForLetter) {
    struct Case {
        const char* name;
        SceneType type;
        bool known;
    };
    // One capital decides: House_team_building is known, House_Team_building is not. An unknown
    // name yields HOUSE_CEO_1, which is a real target too, so only the logged error tells a failed
    // lookup from a hit.
    for (const Case& c :
         std::vector<Case>{{"Main", SceneType::MAIN, true},
                           {"House_team_building", SceneType::HOUSE_CEO_3, true},
                           {"House_Team_building", SceneType::HOUSE_CEO_1, false},
                           {"PlayerWardroveTest_NPC", SceneType::CUSTOMIZE_MENU, true},
                           {"PhotocallGeneration", SceneType::CEO_PHOTOCALL_GAMERS, true},
                           {"Credits", SceneType::HOUSE_CEO_1, false},
                           {"SplashScreen", SceneType::HOUSE_CEO_1, false}}) {
        engine::LogCapture log;
        EXPECT_EQ(SceneLoader::GetSceneTypeFromSceneName(c.name), c.type) << c.name;
        EXPECT_EQ(
            log.contains(engine::LogLevel::Error, std::string("Unknown scene name: ") + c.name),
            !c.known)
            << c.name;
    }
}

TEST_F(SceneLoaderTest, AnAdditiveSceneLoadsOnceAtATime) {
    engine::LogCapture log;
    auto first = SceneLoader::LoadSceneAdditive("Scene_Base");
    ASSERT_TRUE(first);
    EXPECT_EQ(SceneLoader::LoadSceneAdditive("Scene_Base"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Scene \"Scene_Base\" is already loading"));
    ASSERT_TRUE(runUntil([&] { return first->isDone(); }));
    // The refusal lasts only while the load is running: once it is done, the same name is accepted
    // again.
    EXPECT_NE(SceneLoader::LoadSceneAdditive("Scene_Base"), nullptr);
}

}  // namespace
