// The cheat component runs with every start-up of a game mode: the bar opens once per start-up
// for the player whose first name is the access name, and never for anyone else.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "debug/cheats/cheat_access.h"
#include "debug/cheats/game_mode_cheats.h"
#include "engine/core/runtime.h"
#include "support/stand_in.h"

namespace {

class CountingScreens : public core::NullScreenService {
  public:
    void open(ui::GUIType screen) override {
        if (screen == ui::GUIType::CHEATS_CEO_MOBILE) ++barOpens;
    }
    int barOpens = 0;
};

class CheatStartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime& rt = engine::Runtime::get();
        rt.setFixedDelta(1.0f / 60.0f);
        screens = standIn<core::ScreenService>(std::make_shared<CountingScreens>());
        rt.registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                          core::ScheduleManager::buildPersistentObject);
        rt.registerPrefab("CheatsGameMode", [](engine::GameObject& o) {
            o.addComponent<core::GameMode_Base>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
            o.addComponent<debug::GameMode_Cheats>();
        });
        rt.registerScene("CheatsGame", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            info->gameModeAsset = "CheatsGameMode";
        });
    }

    // Loads the scene and steps until its game mode has started; the player's first name.
    std::string startUp() {
        engine::Runtime& rt = engine::Runtime::get();
        rt.loadScene("CheatsGame");
        // The last scene's mode is gone after the load's frame.
        rt.frame();
        for (int i = 0; i < 600; ++i) {
            core::GameMode_Base* mode = core::GM::Get();
            if (mode && mode->GameLoaded() && mode->Cheats())
                return mode->DataManager()->GetPlayerName();
            rt.frame();
        }
        ADD_FAILURE() << "the game mode did not start";
        return {};
    }

    CountingScreens* screens = nullptr;
};

TEST_F(CheatStartUpTest, EachStartUpOpensTheBarOnceForTheAccessNameOnly) {
    debug::CheatAccess::setNameForTesting("TESTINGTHECHEATS");
    startUp();
    EXPECT_EQ(screens->barOpens, 0);
    // The player renames the character to the access name; the next start-ups open the bar.
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 900;
    bio->Name = DB::DbString("TESTINGTHECHEATS");
    DB::DAO::Character_Bio->save(bio, false);
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::character_bio_id)->Value =
        900;
    ASSERT_EQ(startUp(), "TESTINGTHECHEATS");
    EXPECT_EQ(screens->barOpens, 1);
    startUp();
    EXPECT_EQ(screens->barOpens, 2);
}

}  // namespace
