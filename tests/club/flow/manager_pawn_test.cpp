#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_tournament.h"
#include "club/house/first_house_fixture.h"
#include "club/house/game_mode_spawner_manager.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"

using club::PlayerControllerCEO;
using core::GameMode_Base;
using core::GM;
using core::SceneLoader;
using core::SceneType;

namespace {

// The game's own scenes, loaded through the scene loader as the menus load them.
class ManagerPawnTest : public FirstHouseTest {
  protected:
    void travel(SceneType target, const std::string& sceneName) {
        SceneLoader::LoadScene(target);
        arriveIn(sceneName);
    }

    static PlayerControllerCEO* manager() {
        GameMode_Base* mode = GM::Get();
        return mode ? mode->PlayerCEO() : nullptr;
    }
    static std::string managerState() {
        PlayerControllerCEO* controller = manager();
        return controller ? controller->GetCurrentStateName() : "<no manager>";
    }
};

TEST_F(ManagerPawnTest, TheTitleHasNoPlayerAndANewClubGameStartsTheWizardWithTheManager) {
    travel(SceneType::MAIN, "Main");
    EXPECT_EQ(GM::Get()->Player(), nullptr);
    EXPECT_EQ(PlayerControllerCEO::Current(), nullptr);

    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    arriveIn("CEO_Customize_Menu");
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(managerState(), "CEO_Customizer");
}

TEST_F(ManagerPawnTest, TheManagerStandsAtThePlayerPointOfTheHouseAndHisDayRunsThroughTheNight) {
    travel(SceneType::MAIN, "Main");
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    arriveIn("CEO_Customize_Menu");
    travel(SceneType::HOUSE_CEO_1, "House_Team_Garage");
    ASSERT_TRUE(runUntil(first_house::introOver));

    GameMode_Base* mode = GM::Get();
    auto* spawner = dynamic_cast<house::GameMode_SpawnerManager*>(mode->SpawnerManager());
    ASSERT_NE(spawner, nullptr);
    PlayerControllerCEO* controller = mode->PlayerCEO();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(mode->Player(), controller);
    EXPECT_EQ(spawner->Pawn(), controller);
    EXPECT_EQ(PlayerControllerCEO::Current(), controller);

    engine::GameObject* point =
        engine::GameObject::findWithTag(house::GameMode_SpawnerManager::kPlayerSpawnTag);
    ASSERT_NE(point, nullptr);
    EXPECT_LT((controller->transform().position() - point->transform().position()).magnitude(),
              1e-4f);

    // A new club's story opens its first tutorial over the day hub; the player reads it to its
    // end (a tutorial closed before its end would show again).
    EXPECT_TRUE(controller->IsPreviousState(club::CEOState_Idle::Name));
    EXPECT_EQ(managerState(), "CEO_ShowGenericGUI");
    club::CEOTutorialManager::finishTutorial();
    EXPECT_EQ(managerState(), club::CEOState_Idle::Name);
    core::ClubStatePort& club = base::port<core::ClubStatePort>();
    EXPECT_EQ(club.managerStateName(), club::CEOState_Idle::Name);
    EXPECT_TRUE(club.managerCanSave());

    // The tutorial's first step lets the clock run, and the evening comes: the team goes to
    // dinner and the manager's flow into the night.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    ASSERT_NE(clock, nullptr);
    core::GameDate now = clock->CurrentDate();
    clock->setCurrentDate(core::GameDate(now.year(), now.month(), now.day(), 21, 30));
    clock->CEOHistoryCountTime();
    EXPECT_TRUE(runUntil([&] { return managerState() == club::CEOState_TeamSleep::Name; }, 3000))
        << managerState() << " at hour " << clock->CurrentDate().hour();
    EXPECT_EQ(club.managerStateName(), club::CEOState_TeamSleep::Name);

    // The night runs on to the next morning; the player closes the day's summary, and the
    // manager is back in the day hub.
    EXPECT_TRUE(runUntil(
        [&] {
            first_house::closeMorningScreen();
            return managerState() == club::CEOState_Idle::Name;
        },
        3000))
        << managerState();
    EXPECT_EQ(clock->CurrentDate().date(), now.date().addDays(1));
}

TEST_F(ManagerPawnTest, TheVenueModePlacesTheManagerInTheVenuesIdleState) {
    // The build has no venue scene yet: one with just its world information and a player point.
    rt().registerScene("Ceo_Stadium_Pro", [](engine::Scene&) {
        auto* info =
            engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
        info->gameModeAsset = core::GameScenes::kGameModeCEOTournament;
        engine::GameObject* point = engine::GameObject::create("SpawnPoint_Player");
        point->setTag(house::GameMode_SpawnerManager::kPlayerSpawnTag);
        point->transform().setPosition({3, 0, 2});
    });
    rt().loadScene("Ceo_Stadium_Pro");
    arriveIn("Ceo_Stadium_Pro");

    ASSERT_NE(core::GMCEOTournament::Get(), nullptr);
    PlayerControllerCEO* controller = manager();
    ASSERT_NE(controller, nullptr);
    EXPECT_LT((controller->transform().position() - engine::Vec3{3, 0, 2}).magnitude(), 1e-4f);
    EXPECT_EQ(managerState(), "CEO_TournamentIdle");
}

}  // namespace
