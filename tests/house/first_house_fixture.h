#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "club/club_portraits.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/game_mode/game_core_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "house/ceo_team_member.h"
#include "house/spawner_content.h"
#include "house/spawner_prefabs.h"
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
    void enterFirstHouse() {
        core::SceneLoader::LoadScene(core::SceneType::MAIN);
        ASSERT_NO_FATAL_FAILURE(arriveIn("Main"));
        DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
        ASSERT_NO_FATAL_FAILURE(arriveIn("CEO_Customize_Menu"));
        // The club-creation screens' choices: the story skipped, a line-up of five.
        if (playsItsDays) club::GameMode_CEOHistory::ignoreTutorialHard = true;
        core::SceneLoader::LoadCEOHouse();
        ASSERT_NO_FATAL_FAILURE(arriveIn("House_Team_Garage"));
        if (playsItsDays) giveTheClubALineUp();
    }

    // Positions 1 to 5 held by the club's five gamers, as the new-club wizard leaves them.
    void giveTheClubALineUp() {
        int position = 0;
        for (auto* member : rt().findObjectsOfType<house::CEOTeamMember>(true))
            if (member->GamerDataCEO && position < 5)
                member->GamerDataCEO->current_position = ++position;
    }

    // What a player does on the screens that hold the club's flow and that cannot answer yet:
    // the season's start is read and left, a pop-up is closed.
    void answerHoldingScreens() {
        core::GameMode_Base* mode = core::GM::Get();
        auto* player = mode ? dynamic_cast<club::PlayerControllerCEO*>(mode->Player()) : nullptr;
        if (!player) return;
        const std::string state = player->CurrentStateName();
        if (state == "CEO_SeasonStart")
            player->ManageEvent(
                std::make_shared<club::CEOGUIClickNextEvent>(GUIType::CEO_START_LEAGUE));
        else if (state == "CEO_ShowGenericGUI")
            player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    }

    // Days played: the story skipped, the club's line-up set, the holding screens answered.
    bool playsItsDays = false;
};
