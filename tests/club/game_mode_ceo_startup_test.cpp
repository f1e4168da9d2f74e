/*
 * Checks how the club mode prepares a save and starts up: the migration ladder, the one-time world
 * generation, the first flow state of a scene, the event on entering a house, and a full start
 * with two managers left out. Most tests set values in the player history sheet over empty tables
 * and call static functions of GameMode_CEO. Which steps ran, and in what order, is read from the
 * captured log, so the exact texts of those lines matter here. The last test goes through the
 * runtime instead, from registered prefabs and a scene to a loaded game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/hub/player_history_sheet.h"

using club::GameMode_CEO;
using core::SceneType;

namespace {

constexpr const char* kNotBuilt = "NOT BUILT: ";
constexpr const char* kMigration = "Save migration ";

// Keeps the lines that begin with the marker plus the given prefix and returns what follows both.
// An empty prefix therefore gives the remainder of every marked line.
std::vector<std::string> notBuiltLines(const engine::LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    std::string wanted = kNotBuilt + prefix;
    for (const auto& line : log.lines())
        if (line.text.rfind(wanted, 0) == 0) out.push_back(line.text.substr(wanted.size()));
    return out;
}

// The migration steps the ladder ran, in order.
std::vector<std::string> migrationsRun(const engine::LogCapture& log) {
    std::vector<std::string> out;
    // A step's own line ends with its name, so a remainder that contains a space is some other
    // message. "Save migration cleanOldBuffsDebuffs" is kept, while "Save migration
    // prepareQuorvaneSilver skipped: ..." is dropped and does not count as a second run of that
    // step.
    std::string wanted = kMigration;
    for (const auto& line : log.lines())
        if (line.text.rfind(wanted, 0) == 0 &&
            line.text.find(' ', wanted.size()) == std::string::npos)
            out.push_back(line.text.substr(wanted.size()));
    return out;
}

class CeoSheetTest : public GameCoreTest {
  protected:
    // The tables are created empty after the base set-up, so a value a test depends on must be set
    // by that test.
    void SetUp() override {
        GameCoreTest::SetUp();
        DB::DAO::createEmpty();
    }
    static void setSheet(const char* key, float value) {
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value = value;
    }
    static float sheet(const char* key) {
        return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value;
    }
};

TEST_F(CeoSheetTest, MigrationsRunOnlyTheStepsAboveTheSavedVersion) {
    const std::vector<std::string> all = {"AdaptSaveGameToFollowersLeagueProgress",
                                          "recalculeGamerSalariesClausules",
                                          "setMyGamersWithFiveMatchesPlayed",
                                          "adaptSaveGameToCharacterProgress",
                                          "cleanOldBuffsDebuffs",
                                          "checkAllTeamsHaveGamers",
                                          "setGamersWithRenewingYears",
                                          "solveDuplicateStaffIDs",
                                          "solveWhiteTeamIcons",
                                          "prepareQuorvaneSilver"};
    struct Case {
        float saved;
        size_t firstStep;
    };
    // A saved 0.7 is 0.699999988 in single precision: it still passes only the 0.8 and 0.81
    // steps because every threshold is a float too.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 2}, Case{0.51f, 3}, Case{0.7f, 7},
                          Case{0.81f, all.size()}, Case{0.9f, all.size()}}) {
        SCOPED_TRACE(c.saved);
        setSheet("DATABASE_VERSION", c.saved);
        engine::LogCapture log;
        GameMode_CEO::RunSaveMigrations();
        // The expected steps are the tail of the list. For 0.7 the index is 7, which leaves the
        // last three names; for 0.81 and 0.9 the index equals the size and the tail is empty.
        std::vector<std::string> expected(all.begin() + static_cast<long>(c.firstStep), all.end());
        EXPECT_EQ(migrationsRun(log), expected);
        // The empty hub lacks what the newcomer team is made from: that step says so.
        EXPECT_EQ(log.contains("Save migration prepareQuorvaneSilver skipped: no initial team 129"),
                  c.saved < 0.81f);
        // The version is raised to 0.81 but not lowered: a save at 0.5 ends at 0.81, and one at
        // 0.9 keeps its value.
        EXPECT_FLOAT_EQ(sheet("DATABASE_VERSION"), std::max(c.saved, 0.81f));
    }
}

TEST_F(CeoSheetTest, ANewSaveBuildsItsWorldBeforeAnyMigration) {
    // Both marks at zero describe a save with neither a generated world nor any migration, so one
    // call has to do both jobs.
    setSheet("DINAMIC_TABLES_GENERATION", 0);
    setSheet("DATABASE_VERSION", 0);
    engine::LogCapture log;
    GameMode_CEO::PrepareSaveData();
    // Empty tables cannot give a world: the generation reports it, then the migrations run.
    const auto& lines = log.lines();
    // Finds the first line whose whole text matches and returns its index, or -1 if there is none.
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<long>(i);
        return -1L;
    };
    long generation = at("The league world is not generated");
    long firstMigration = at("Save migration AdaptSaveGameToFollowersLeagueProgress");
    // Both lines must be found before they are compared. A missing generation line would give -1,
    // which is less than any index and would let the order check pass.
    ASSERT_GE(generation, 0);
    ASSERT_GE(firstMigration, 0);
    EXPECT_LT(generation, firstMigration);
}

// On empty tables an attempt to generate logs this report, so its absence shows that the mark
// alone stopped the attempt.
TEST_F(CeoSheetTest, AGeneratedWorldIsNotBuiltAgain) {
    setSheet("DINAMIC_TABLES_GENERATION", 1);
    engine::LogCapture log;
    GameMode_CEO::GenerateWorldOnce();
    EXPECT_FALSE(log.contains("The league world is not generated"));
}

// Needs no fixture, as the result depends on the scene alone. Houses and the tournament have no
// first state; for houses the event to send is chosen by HouseEntryEvent, tested below.
TEST(GameModeCeoFirstState, EachClubSceneHasItsFirstFlowState) {
    struct Case {
        SceneType scene;
        std::optional<std::string> state;
    };
    for (const Case& c :
         {Case{SceneType::CEO_CUSTOMIZE_MENU, "CEO_Customizer"},
          Case{SceneType::CEO_CREATE_TEAM, "CEO_CreateTeam"},
          Case{SceneType::CEO_SELECT_TEAM, "CEO_SelectTeam"},
          Case{SceneType::CEO_MANAGER_START, "CEO_ManagerStart"},
          Case{SceneType::CEO_CINEMATICS, "CEO_Presentacion"},
          Case{SceneType::CEO_MATCH, "CEO_CeoMatch"},
          Case{SceneType::CEO_LICENCED_NPC_GENERATOR, "CEO_WardrobeNPC"},
          Case{SceneType::HOUSE_CEO_1, std::nullopt}, Case{SceneType::HOUSE_CEO_5, std::nullopt},
          Case{SceneType::CEO_TOURNAMENT, std::nullopt}}) {
        SCOPED_TRACE(enumName(c.scene));
        EXPECT_EQ(GameMode_CEO::InitialStateForScene(c.scene), c.state);
    }
}

TEST_F(CeoSheetTest, AHouseResumesAPendingTimeLapseInsteadOfStoppingTheTask) {
    // The pending mark decides which event is returned, and clearing it below switches to the
    // other one. The season's time lapse can thus be taken up again when a house is entered with
    // the mark still saved.
    setSheet("ceo_pending_end_season_timelapse", 1);
    EXPECT_NE(
        dynamic_cast<club::CEOShowTimeLapseSeasonEvent*>(GameMode_CEO::HouseEntryEvent().get()),
        nullptr);
    setSheet("ceo_pending_end_season_timelapse", 0);
    EXPECT_NE(dynamic_cast<core::StopTaskEvent*>(GameMode_CEO::HouseEntryEvent().get()), nullptr);
}

TEST_F(CeoSheetTest, SavedMarksRoundTripThroughTheSheet) {
    GameMode_CEO::setCurrentTimePeriod(GameMode_CEO::CEOGamePeriod::Period_preseason);
    GameMode_CEO::setPendingSpecialState(GameMode_CEO::CEOPendingSpecialState::LeagueEnd);
    // The period is stored as its number, 3 for the preseason. Renumbering the enum would change
    // what existing saves mean, and this check would catch it.
    EXPECT_FLOAT_EQ(sheet("ceo_time_period"), 3);
    EXPECT_EQ(GameMode_CEO::getCurrentTimePeriod(), GameMode_CEO::CEOGamePeriod::Period_preseason);
    EXPECT_EQ(GameMode_CEO::getPendingSpecialState(),
              GameMode_CEO::CEOPendingSpecialState::LeagueEnd);
    // False before the mark is set, which shows that the later true comes from SetTeamCreated and
    // not from a default.
    EXPECT_FALSE(GameMode_CEO::HasCreatedTeam());
    GameMode_CEO::SetTeamCreated();
    EXPECT_TRUE(GameMode_CEO::HasCreatedTeam());
}

class GameModeCeoStartUpTest : public GameCoreTest {};

TEST_F(GameModeCeoStartUpTest, WithoutMarketAndTimerTheOtherManagersStartInOrder) {
    // Prefabs and the scene are registered before loadScene, which needs them. The scene holds
    // just a world info object that names "ClubMode", and the mode's object is built from the
    // prefab of that name.
    rt().registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                        core::ScheduleManager::buildPersistentObject);
    // The market and timer managers are left out on purpose. Their getters must then give null,
    // and loading has to finish without them.
    rt().registerPrefab("ClubMode", [](engine::GameObject& o) {
        o.addComponent<GameMode_CEO>();
        o.addComponent<core::GameMode_DataManager>();
        o.addComponent<core::GameMode_EventManager>();
        o.addComponent<club::GameMode_CEOTeam>();
        o.addComponent<club::GameMode_CEOHistory>();
        o.addComponent<club::GameMode_Finances>();
    });
    rt().registerScene("Test", [](engine::Scene&) {
        auto* info =
            engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
        info->gameModeAsset = "ClubMode";
    });
    // Opened before the scene is loaded, so the progress lines of the whole start are captured.
    engine::LogCapture log;
    rt().loadScene("Test");
    // Runs until the game reports itself loaded and stops the test if that does not happen, since
    // the checks below describe a finished start.
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));

    auto* mode = core::GMCEO::Get();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->CEOMarket(), nullptr);
    EXPECT_EQ(mode->CEOTimer(), nullptr);
    EXPECT_NE(mode->CEOTeam(), nullptr);

    std::vector<std::string> started;
    for (const auto& line : notBuiltLines(log, ""))
        // Only the managers: the story's first mission may open its tutorial screen meanwhile.
        if (line.rfind("GameMode_", 0) == 0 && (line.find(".Init") != std::string::npos ||
                                                line.find("CompleteInit") != std::string::npos))
            started.push_back(line);
    // The list gathers managers whose Init or CompleteInit was reported as not built, so it has to
    // be empty. On failure the message prints the names.
    EXPECT_TRUE(started.empty()) << testing::PrintToString(started);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, " Normal Speed GameModeCEO"));
    EXPECT_EQ(core::CurrentGameType::get(), core::GameType::CEO_MODE);
    auto progress = progressLines(log);
    // Gives the index of the first matching progress line, or the size of the list if there is
    // none.
    auto pos = [&](const std::string& line) {
        return std::find(progress.begin(), progress.end(), line) - progress.begin();
    };
    EXPECT_LT(pos("21 _ui_loading_text_base_1"), pos("40 _ui_loading_text_base_3"));
    EXPECT_LT(pos("46 _ui_loading_text_base_9"), pos("48 _ui_loading_text_base_11"));
    // Confirms that the step 48 line is present. Were it missing, its position would be the list's
    // size, and the comparison above would still hold.
    EXPECT_LT(pos("48 _ui_loading_text_base_11"), static_cast<long>(progress.size()));
}

}  // namespace
