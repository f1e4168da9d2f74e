#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "core/achievements/achievements_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/game_mode_credits.h"
#include "core/game_mode/game_mode_main_menu.h"
#include "core/game_mode/title_scene_port.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/world_info_game_mode.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "support/stand_in.h"

using core::GameMode_Credits;
using core::GameMode_MainMenu;
using core::SceneLoader;
using core::SceneType;

namespace {

namespace fs = std::filesystem;

// Every call of the modes into their scenes, as "<operation> <argument>".
class RecordingTitleScene : public core::TitleScenePort {
  public:
    // Tests change this answer between visits to play a scene with or without the team selection.
    bool teamSelection = true;
    bool credits = true;
    std::vector<std::string> calls;
    size_t slotsSet = 0;

    bool FindMainMenu() override { return true; }
    bool HasTeamSelection() override { return teamSelection; }
    void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) override {
        // Only the number of slots is kept, and the record shows just that the call was made.
        slotsSet = slots.size();
        calls.push_back("SetSavegameSlots");
    }
    void SetMainMenuActive(bool on) override {
        calls.push_back(on ? "MainMenu on" : "MainMenu off");
    }
    void SetTeamSelectionActive(bool on) override {
        calls.push_back(on ? "TeamSelection on" : "TeamSelection off");
    }
    void InitTeamSelection() override { calls.push_back("InitTeamSelection"); }
    void MarkComesFromMainScene() override { calls.push_back("ComesFromMainScene"); }
    void ResetPhotocall() override { calls.push_back("ResetPhotocall"); }
    // This call is answered but not recorded, so it does not show up in comparisons of the call
    // list.
    bool InitCredits() override { return credits; }
};

// The screens the modes open and close, in the scene's record of calls.
class RecordingScreens : public core::ScreenService {
  public:
    // The vector belongs to the recording scene, which therefore has to outlive this object.
    explicit RecordingScreens(std::vector<std::string>& calls) : calls_(calls) {}
    bool isOpen(ui::GUIType) override { return false; }
    void open(ui::GUIType screen) override { calls_.push_back("Open " + enumName(screen)); }
    // A request is reduced to its screen, so submitting and opening leave the same entry in the
    // record.
    void submit(const core::ScreenRequest& request) override { open(request.screen); }
    void close(ui::GUIType screen) override { calls_.push_back("Close " + enumName(screen)); }

  private:
    std::vector<std::string>& calls_;
};

class CountingAchievements : public core::IAchievementService {
  public:
    explicit CountingAchievements(std::vector<std::string>& unlocked) : unlocked_(unlocked) {}
    // Nothing is filtered out: the same id unlocked twice gives two entries, which the title test
    // relies on.
    bool UnlockAchievement(const std::string& id) override {
        unlocked_.push_back(id);
        return true;
    }
    void ClearAchievement(const std::string&) override {}

  private:
    std::vector<std::string>& unlocked_;
};

// The title and credits scenes on a user folder of their own, with the game's data.
class TitleAndCreditsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // The counter outlives the single test, so tests in one process get different folders. In
        // process 4321 the second test's folder name ends in "4321-2".
        static int counter = 0;
        previousRoot_ = engine::Paths::root();
        dir_ = fs::temp_directory_path() /
               ("vantaro-title-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids can be reused, so a folder left by an earlier run may have the same name and
        // is emptied first.
        fs::remove_all(dir_);
        engine::Paths::setRoot(dir_);
        fs::create_directories(engine::Paths::documents());
        // Preferences are reloaded after the root has changed, so the deletion on the next line
        // applies to the test's folder and not to the previous one.
        engine::PlayerPrefs::reload();
        engine::PlayerPrefs::DeleteAll();
        // The scene has to exist before the screens, which take a reference to its call list.
        scene = std::make_shared<RecordingTitleScene>();
        standIn<core::TitleScenePort>(scene);
        standIn<core::ScreenService>(std::make_shared<RecordingScreens>(scene->calls));
        core::AchievementsManager::setService(std::make_unique<CountingAchievements>(unlocked));
        rt().registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                            core::ScheduleManager::buildPersistentObject);
        rt().registerPrefab("TitleMode", [](engine::GameObject& o) {
            o.addComponent<GameMode_MainMenu>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
        });
        rt().registerPrefab("CreditsMode", [](engine::GameObject& o) {
            o.addComponent<GameMode_Credits>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
        });
        // Each scene shares its name with the mode prefab it asks for, so a visit to "CreditsMode"
        // creates the prefab "CreditsMode". The name is copied into the lambda because the scene
        // is built later.
        for (const char* name : {"TitleMode", "CreditsMode"}) {
            std::string asset = name;
            rt().registerScene(asset, [asset](engine::Scene&) {
                engine::GameObject::create("World_Info")
                    ->addComponent<core::World_Info_GameMode>()
                    ->gameModeAsset = asset;
            });
        }
    }
    void TearDown() override {
        // The runtime goes first, so that the modes are gone before their achievement service and
        // save folder are.
        engine::Runtime::reset();
        core::AchievementsManager::resetForTesting();
        // Deleting comes before the root is restored, so it affects the test's preferences. The
        // reload after the restore brings memory back in line with the previous root.
        engine::PlayerPrefs::DeleteAll();
        // With no earlier root, an empty path is set.
        engine::Paths::setRoot(previousRoot_.value_or(fs::path()));
        engine::PlayerPrefs::reload();
        // The error code overload reports a failed removal through ec instead of throwing, so
        // clean-up cannot make a test fail.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void visit(const std::string& sceneName) {
        rt().loadScene(sceneName);
        ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));
    }
    // Gives the path for the current game id, or an empty string when the save manager is not the
    // standalone, file-based kind.
    static std::string endGameCopy() {
        auto* files = dynamic_cast<DB::SaveDataManagerStandalone*>(DB::SaveDataManager::Instance());
        return files ? files->GetEndGamePath(DB::SaveGame::GameID()) : std::string();
    }

    std::shared_ptr<RecordingTitleScene> scene;
    std::vector<std::string> unlocked;
    fs::path dir_;
    std::optional<fs::path> previousRoot_;
};

// The title's own loading steps.
std::vector<std::string> titleSteps(const std::vector<std::string>& lines) {
    // Steps of other parts of the start-up are dropped, since they are checked elsewhere and share
    // the same range of percentages.
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find("_ui_loading_text_main_") != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

TEST_F(TitleAndCreditsTest, TheTitleReportsItsOwnStepsClearsTheGameAndWelcomesEachTime) {
    // An id is planted before the visit, so the empty id expected below shows that the title
    // cleared it.
    DB::SaveGame::SetGameID("left_over_game");
    engine::LogCapture log;
    visit("TitleMode");
    EXPECT_EQ(
        titleSteps(progressLines(log)),
        (std::vector<std::string>{"21 _ui_loading_text_main_1", "30 _ui_loading_text_main_3",
                                  "40 _ui_loading_text_main_4", "48 _ui_loading_text_main_5"}));
    EXPECT_EQ(DB::SaveGame::GameID(), "");
    EXPECT_NE(std::find(scene->calls.begin(), scene->calls.end(), "SetSavegameSlots"),
              scene->calls.end());
    EXPECT_EQ(unlocked, std::vector<std::string>{"ACH_WELCOME"});

    visit("TitleMode");
    // The second visit adds a second entry, so the mode asks for the achievement on every visit
    // and leaves repeats to the service.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"ACH_WELCOME", "ACH_WELCOME"}));
}

// A first-time player picks a favourite team before the club main menu; a known one, or a
// scene without the team selection, gets the main menu at once.
TEST_F(TitleAndCreditsTest, TheFavouriteTeamDecidesBetweenTeamSelectionAndMainMenu) {
    struct Case {
        int favourite;
        bool teamSelection;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> mainMenu{"ComesFromMainScene", "ResetPhotocall",
                                            "Open CEO_MAIN_MENU"};
    // A known team needs the selection switched off first; after that the calls are the same three
    // as for the plain main menu.
    std::vector<std::string> offThenMenu{"TeamSelection off"};
    offThenMenu.insert(offThenMenu.end(), mainMenu.begin(), mainMenu.end());
    for (const Case& c :
         {Case{0,
               true,
               {"MainMenu off", "Close CEO_MAIN_MENU", "TeamSelection on", "InitTeamSelection"}},
          Case{0, false, mainMenu}, Case{7, true, offThenMenu}}) {
        SCOPED_TRACE(std::to_string(c.favourite) + (c.teamSelection ? " with" : " without"));
        // Both inputs are set before the visit, so they hold for the whole start-up. A favourite
        // of 0 means that no team has been chosen yet.
        core::GameOptions::SetFavouriteTeam(c.favourite);
        scene->teamSelection = c.teamSelection;
        visit("TitleMode");
        // Drops the calls made during start-up, such as SetSavegameSlots, so that only the
        // reaction to the event is compared.
        scene->calls.clear();
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        EXPECT_EQ(scene->calls, c.calls);
    }

    // Accepting a team opens the main menu.
    scene->calls.clear();
    // The mode from the last case is still current, with the team selection present, so accepting
    // a team switches the selection off before opening the menu.
    dynamic_cast<GameMode_MainMenu*>(core::GM::Get())->teamSelected();
    EXPECT_EQ(scene->calls, offThenMenu);
}

TEST_F(TitleAndCreditsTest, CreditsWriteOneEndGameCopyPerVisitOnlyWithACurrentGame) {
    // From the title: no game, nothing written.
    visit("CreditsMode");
    // The credits must not create a game of their own: the id stays empty and no slot appears.
    EXPECT_EQ(DB::SaveGame::GameID(), "");
    EXPECT_TRUE(DB::SaveGame::GetSaveSlotsDictionary().empty());

    // With a game: one copy once the scene has loaded, none more on a second load event.
    ASSERT_TRUE(DB::SaveGame::Save(""));
    visit("CreditsMode");
    // Without a game id the path below would not belong to a game, so the test stops here if
    // saving gave none.
    ASSERT_NE(DB::SaveGame::GameID(), "");
    const std::string copy = endGameCopy();
    ASSERT_TRUE(fs::exists(copy)) << copy;
    // Removing the copy is what makes a second write visible: if the next event wrote it again,
    // the file would be back.
    fs::remove(copy);
    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_FALSE(fs::exists(copy));

    // Leaving goes home with a game, to the title without one.
    auto* credits = dynamic_cast<GameMode_Credits*>(core::GM::Get());
    ASSERT_NE(credits, nullptr);
    credits->OnEscapePressed();
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOME);
    // The same mode object is used for both exits, so the target is decided by the game id at the
    // moment of the key press.
    DB::SaveGame::SetGameID("");
    credits->OnEscapePressed();
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::MAIN);
}
