/*
 * Checks how GameMode_Challenges turns wins, followers, money, league titles and house moves into
 * achievement unlocks, and how LocalAchievementService keeps them. The manager looks up rows of
 * the challenge list, leaves out those already completed, saves a row for a new one and passes its
 * id to the service set in AchievementsManager. Here that service writes into the fixture's
 * vector, which takeUnlocks empties on each read. Each fixture test runs Init before its checks,
 * because Init loads the saved completions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/achievements/achievements_manager.h"
#include "core/achievements/game_mode_challenges.h"
#include "data/club/houses.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"

using core::AchievementsManager;
using core::GameMode_Challenges;
using core::IAchievementService;
using core::LocalAchievementService;
using core::MobileAchievementsManager;

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Keeps the ids sent to the platform.
class RecordingService : public IAchievementService {
  public:
    explicit RecordingService(std::vector<std::string>& unlocks) : unlocks_(unlocks) {}
    bool UnlockAchievement(const std::string& id) override {
        unlocks_.push_back(id);
        // Answers as a platform that accepts each unlock.
        return true;
    }
    void ClearAchievement(const std::string&) override {}

  private:
    // A reference to the fixture's vector, since the service is moved into AchievementsManager and
    // the fixture keeps no pointer to it.
    std::vector<std::string>& unlocks_;
};

// The challenge tables of the hub with a few catalogue rows, and a game-mode object holding the
// manager.
class ChallengesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Silences the console only; LogCapture still receives the lines.
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        // The tables hang on static pointers shared by all tests, so new ones are made each time
        // to keep completions from leaking into the next test.
        DB::DAO::List_Challenges_Marvek = std::make_shared<DB::CList_Challenges_MarvekDAO>();
        DB::DAO::Completed_Challenges_Marvek =
            std::make_shared<DB::CCompleted_Challenges_MarvekDAO>();
        list = DB::DAO::List_Challenges_Marvek.get();
        completed = DB::DAO::Completed_Challenges_Marvek.get();
        for (const auto& [id, count] :
             std::vector<std::pair<const char*, float>>{{"ACH_1K_SUSCRIBERS", 1000},
                                                        {"ACH_1M_SUSCRIBERS", 1000000},
                                                        {"ACH_MATCH_WIN", 1},
                                                        {"ACH_MATCH_WIN_50", 50},
                                                        {"ACH_MATCH_WIN_100", 100},
                                                        {"ACH_MONEY_100K", 100000},
                                                        {"ACH_MONEY_1M", 1000000},
                                                        {"ACH_GOLD_CHAMPIONSHIP", 0},
                                                        {"ACH_MOVE_APARTMENT", 0},
                                                        {"ACH_MOVE_LUXURY_APARTMENT", 0},
                                                        {"ACH_MOVE_MANSION", 0},
                                                        {"ACH_MOVE_SPACE_MANSION", 0}}) {
            auto row = std::make_shared<DB::CList_Challenges_Marvek>();
            row->id = DB::DbString(id);
            // The count is the threshold for followers, wins and money. Championship and house
            // rows have 0, as they are chosen by division or house id.
            row->count = count;
            list->save(row);
        }
        // Ties the rows to the named members such as ACH_MATCH_WIN that the tests pass on, so it
        // has to follow the saving of the rows.
        list->bindNamedRows();
        AchievementsManager::setService(std::make_unique<RecordingService>(unlocks));
        object = engine::GameObject::create("GameMode");
        challenges = object->addComponent<GameMode_Challenges>();
    }

    // The achievements service writes into this fixture's list.
    void TearDown() override { AchievementsManager::resetForTesting(); }

    // Puts a completion straight into the table, as an earlier session would have left it. It has
    // an effect only if Init runs afterwards.
    void addCompleted(const char* id) {
        auto row = std::make_shared<DB::CCompleted_Challenges_Marvek>();
        row->ChallengeId = DB::DbString(id);
        completed->save(row, true);
    }

    // Runs the manager's initialisation to its end.
    void init() {
        // Init waits for one frame, so the single frame run below brings it to its end.
        challenges->startRoutine(challenges->Init());
        engine::Runtime::get().runFrames(1);
    }

    static DB::CCeo_List_HousesTeams house(int id) {
        DB::CCeo_List_HousesTeams h;
        h.id = id;
        return h;
    }

    // The ids unlocked since the last call.
    std::vector<std::string> takeUnlocks() { return std::exchange(unlocks, {}); }

    DB::CList_Challenges_MarvekDAO* list = nullptr;
    DB::CCompleted_Challenges_MarvekDAO* completed = nullptr;
    std::vector<std::string> unlocks;
    engine::GameObject* object = nullptr;
    GameMode_Challenges* challenges = nullptr;
};

}  // namespace

TEST_F(ChallengesTest, ChallengeCompletesOncePerSave) {
    init();
    LogCapture cap;
    challenges->CompleteChallenge(list->ACH_MATCH_WIN);
    EXPECT_FALSE(challenges->CompleteChallenge(list->ACH_MATCH_WIN));
    // Two calls but one id: the second never reaches the service.
    EXPECT_EQ(takeUnlocks(), std::vector<std::string>{"ACH_MATCH_WIN"});
    EXPECT_EQ(cap.count(LogLevel::Info), 2u);
    EXPECT_TRUE(cap.contains(LogLevel::Info, "VAMOS A COMPLETAR CHALLENGE: ACH_MATCH_WIN"));
    ASSERT_EQ(completed->count(), 1u);
    auto row = completed->fill()->front();
    EXPECT_EQ(row->ChallengeId, "ACH_MATCH_WIN");
    EXPECT_EQ(row->id, 1);
    EXPECT_FALSE(challenges->IsCompleted(list->ACH_MATCH_WIN));
}

TEST_F(ChallengesTest, InitTakesTheSavedCompletionsAndWaitsOneFrame) {
    addCompleted("ACH_MATCH_WIN");
    bool finished = false;
    // The pointers are parameters because a coroutine copies those into its own frame, while
    // captures would stay in the lambda object.
    auto run = [](GameMode_Challenges* c, bool* done) -> engine::Routine {
        co_await c->Init();
        *done = true;
    };
    challenges->startRoutine(run(challenges, &finished));
    // The completions are loaded before Init first waits, so they are there although no frame has
    // run and the routine is not finished.
    EXPECT_EQ(challenges->completedChallenges.size(), 1u);
    EXPECT_FALSE(finished);
    engine::Runtime::get().runFrames(1);
    EXPECT_TRUE(finished);

    // 50 wins reach the thresholds 1 and 50 but not 100. The first is already saved, which leaves
    // one new unlock.
    challenges->checkWinsChallenges(50);  // the saved one is not reported again
    EXPECT_EQ(takeUnlocks(), std::vector<std::string>{"ACH_MATCH_WIN_50"});
}

TEST_F(ChallengesTest, ThresholdsAreReachedAtTheirCount) {
    init();
    challenges->checkFollowerChallenges(999);
    EXPECT_TRUE(takeUnlocks().empty());
    // The threshold itself counts: 999 gives nothing, 1000 unlocks.
    challenges->checkFollowerChallenges(1000);
    EXPECT_EQ(takeUnlocks(), std::vector<std::string>{"ACH_1K_SUSCRIBERS"});
    // One call can pass several thresholds; 100 wins reach 1, 50 and 100, reported from the lowest
    // up.
    challenges->checkWinsChallenges(100);
    EXPECT_EQ(takeUnlocks(),
              (std::vector<std::string>{"ACH_MATCH_WIN", "ACH_MATCH_WIN_50", "ACH_MATCH_WIN_100"}));
    challenges->checkMoneyChallenges(2000000);
    EXPECT_EQ(takeUnlocks(), (std::vector<std::string>{"ACH_MONEY_100K", "ACH_MONEY_1M"}));
}

TEST_F(ChallengesTest, ChampionshipsOnlyForTheSixDivisions) {
    init();
    LogCapture cap;
    // 99 and 106 lie just outside the six division ids 100 to 105. The empty log shows that no
    // completion was even attempted.
    challenges->CompleteWinLeague(99);
    challenges->CompleteWinLeague(106);
    EXPECT_TRUE(cap.lines().empty());
    challenges->CompleteWinLeague(102);
    EXPECT_EQ(takeUnlocks(), std::vector<std::string>{"ACH_GOLD_CHAMPIONSHIP"});
    challenges->CompleteWinLeague(104);  // no such row in this catalogue
    EXPECT_TRUE(takeUnlocks().empty());
}

TEST_F(ChallengesTest, HouseMoves) {
    init();
    auto h2 = house(2);
    challenges->checkHouseChallenges(&h2);
    EXPECT_EQ(takeUnlocks(), std::vector<std::string>{"ACH_MOVE_APARTMENT"});

    // Emptying the table and running Init again go together: Init makes the manager take over the
    // now empty set, so ACH_MOVE_APARTMENT can be reported once more.
    completed->clear();
    init();  // a new save
    auto h4 = house(4);
    // A higher house also brings a lower move not yet completed, here the apartment along with the
    // mansion.
    challenges->checkHouseChallenges(&h4);
    EXPECT_EQ(takeUnlocks(), (std::vector<std::string>{"ACH_MOVE_APARTMENT", "ACH_MOVE_MANSION"}));
    auto h1 = house(1);
    challenges->checkHouseChallenges(&h1);
    EXPECT_TRUE(takeUnlocks().empty());
}

TEST(LocalAchievementServiceTest, UnlocksAreKeptAndLoggedOnce) {
    // Preferences outlive a test, and an ACH_WELCOME left from before would keep the log line from
    // appearing.
    engine::PlayerPrefs::DeleteAll();
    LocalAchievementService service;
    LogCapture cap;
    EXPECT_TRUE(service.UnlockAchievement("ACH_WELCOME"));
    // A repeat still returns true, but only the first call logs, hence the single line counted
    // below. An empty id is refused with false.
    EXPECT_TRUE(service.UnlockAchievement("ACH_WELCOME"));
    EXPECT_FALSE(service.UnlockAchievement(""));
    EXPECT_EQ(cap.count(LogLevel::Info), 1u);
    EXPECT_TRUE(cap.contains(LogLevel::Info, "Achievement unlocked: ACH_WELCOME"));

    // Reads the preferences back from storage, so the id survives only if the service saved it
    // when unlocking.
    engine::PlayerPrefs::reload();  // a restart
    EXPECT_EQ(LocalAchievementService::unlocked(), std::vector<std::string>{"ACH_WELCOME"});
    service.ClearAchievement("ACH_WELCOME");
    EXPECT_TRUE(LocalAchievementService::unlocked().empty());
    EXPECT_FALSE(MobileAchievementsManager::UnlockAchievement("ACH_WELCOME"));
    engine::PlayerPrefs::DeleteAll();
    // Stores the emptied preferences, so that a later reload does not bring the test's entries
    // back.
    engine::PlayerPrefs::Save();
}
