/*
 * Starts the wardrobe and portrait modes in a small scene and checks the global game type, the
 * mode singletons and the scene that follows the portraits. startScene registers the prefabs and
 * the scene, loads it and runs until the game counts as loaded, so a test can look at the global
 * state as soon as it returns.
 */
#include <gtest/gtest.h>
#include "ui/frontend/loading.h"

#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_npc_wardrobe.h"
#include "club/game_mode_ceo_photocall.h"
#include "club/game_mode_ceo_team.h"
#include "core/events/photocall_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/save/save_game.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/store/save_game_data.h"

using core::GameType;

namespace {

// The wardrobe and portrait scenes are not in this build: each mode starts on a fixture scene
// whose object carries the mode, its data manager, the bus and the club team.
class ClubSceneModesTest : public GameCoreTest {
  public:
    template <class Mode>
    void startScene() {
        rt().registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                            core::ScheduleManager::buildPersistentObject);
        rt().registerPrefab("SceneMode", [](engine::GameObject& o) {
            o.addComponent<Mode>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
            o.addComponent<club::GameMode_CEOTeam>();
        });
        rt().registerScene("ClubScene", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            // The mode is found by this name, so it must equal the prefab name registered above,
            // and both must be registered before the scene loads.
            info->gameModeAsset = "SceneMode";
        });
        rt().loadScene("ClubScene");
        // A failed ASSERT leaves just this function, and the calling test carries on after it. The
        // macro also needs the function to return void.
        ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));
    }
};

// The mode is a template argument, fixed at compile time, so a case holds a pointer to the
// startScene instance for its mode.
struct SceneModeCase {
    const char* name;
    void (ClubSceneModesTest::*start)();
    GameType type;
};

class SceneModeGameTypeTest : public ClubSceneModesTest,
                              public ::testing::WithParamInterface<SceneModeCase> {};

TEST_P(SceneModeGameTypeTest, OnlyTheWardrobeAppliesTheClubsGameTypeAndNeitherIsAClubMode) {
    // Starting from HISTORY tells the cases apart: the wardrobe must change it to CEO_MODE, the
    // portraits must leave it as it is.
    core::CurrentGameType::set(GameType::HISTORY);
    (this->*GetParam().start)();
    EXPECT_EQ(core::CurrentGameType::get(), GetParam().type);
    EXPECT_NE(core::GM::Get(), nullptr);
    EXPECT_EQ(core::GMCEO::Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ClubSceneModes, SceneModeGameTypeTest,
    ::testing::Values(
        SceneModeCase{"Wardrobe", &ClubSceneModesTest::startScene<club::GameMode_CEONPCWardrobe>,
                      GameType::CEO_MODE},
        SceneModeCase{"Portraits",
                      &ClubSceneModesTest::startScene<club::GameMode_CEOPhotocallGamerGeneration>,
                      GameType::HISTORY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubSceneModesTest, TheEndOfThePortraitsLoadsTheHouseOfTheSavesLevel) {
    startScene<club::GameMode_CEOPhotocallGamerGeneration>();
    for (auto [level, scene] :
         {std::pair{0, core::SceneType::HOUSE_CEO_1}, std::pair{4, core::SceneType::HOUSE_CEO_5}}) {
        SCOPED_TRACE(level);
        // The level has to be in the save before the event, because the scene is checked straight
        // after it with no frame in between. Levels count from 0 and houses from 1, so level 4
        // loads HOUSE_CEO_5.
        DB::SaveGame::GetSaveGameData()->House = level;
        ui::LoadingPhotocall::Show();
        core::GameMode_EventManager::TriggerEvent(core::PhotocallFinishedEvent());
        EXPECT_EQ(core::SceneLoader::LoadingScene(), scene);
        // The portraits' overlay fades once the house is on its way.
        engine::Runtime::get().runFrames(20);
        EXPECT_FALSE(ui::LoadingPhotocall::IsOpen());
    }
}

}  // namespace
