/*
 * Checks GameMode_DataManager: the limits and roundings it applies to the club's and player's
 * values, the events it raises, and the rows it reads and writes. DataManagerTest loads the
 * default texts through the manager's Init; its helpers then write balance and sheet rows
 * directly, and the tests call the manager and look at the same rows again. The DAO tables are
 * shared state, so each test sets the values it depends on. RunningGameTest starts a whole game
 * instead, for what also needs the schedule or the league tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/routine_wait.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/sponsor_state.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/world/init_characters.h"
#include "support/running_game.h"
#include "support/stand_in_house.h"

using core::DataExamChangedEvent;
using core::DataMoneyChangedEvent;
using core::DayOfWeek;
using core::GameDate;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GameTimeSpan;
using core::IAnalyticsClient;
using core::MyAnalytics;
using core::ScheduleManager;
using core::TimeNewDayEvent;

namespace {

// Counts the bus events of one class.
template <class E>
class EventCounter : public engine::Component {
  public:
    // Listens from awake, so events raised right after addComponent are already counted.
    void awake() override { GameMode_EventManager::AddListener<E>(this, &EventCounter::on); }
    void on(E& e) {
        ++count;
        last = e.amount;
    }
    int count = 0;
    // The type is taken from the event's own field, so one template serves events whatever type
    // their amount has.
    decltype(E::amount) last{};
};

// A data manager on a game-mode object, its database loaded from the default texts.
class DataManagerTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        object = engine::GameObject::create("GameMode");
        // The bus goes on the object before the data manager, which listens on it for new days.
        object->addComponent<GameMode_EventManager>();
        dm = object->addComponent<GameMode_DataManager>();
        dm->startRoutine(dm->Init());
        // Init is a routine that needs frames to finish loading; the check below stops the test if
        // the sheet's table did not arrive.
        rt().runFrames(2);
        ASSERT_TRUE(DB::DAO::player_history_sheet.holdsTable());
    }

    // Saves a row with just an id and a value. Saving under the same key again replaces the value,
    // which the tests with several cases rely on.
    void setBalance(const char* key, float value) {
        auto row = std::make_shared<DB::CGameBalance>();
        row->id = DB::DbString(key);
        row->value = value;
        DB::DAO::GameBalance->save(row);
    }
    float sheet(const char* key) { return GameMode_DataManager::GetPlayerHistorySheet(key)->Value; }
    // Writes into the live row, so the manager sees the value at once. The key must exist, since
    // the result is dereferenced unchecked.
    void setSheet(const char* key, float value) {
        GameMode_DataManager::GetPlayerHistorySheet(key)->Value = value;
    }

    engine::GameObject* object = nullptr;
    GameMode_DataManager* dm = nullptr;
};

TEST_F(DataManagerTest, ChangeMoneyAddsTheWholePartAndAlwaysRaisesTheEvent) {
    auto* counter = object->addComponent<EventCounter<DataMoneyChangedEvent>>();
    setSheet("money", 1000);
    // The event holds the whole amount, cut toward zero.
    struct Case {
        float amount, whole, money;
    };
    int raised = 0;
    // 99.9 adds 99 to 1000, -0.5 adds nothing, and -250.7 takes 250 from 1099, leaving 849.
    // Rounding down instead would turn -0.5 into -1.
    for (const Case& c :
         std::vector<Case>{{99.9f, 99, 1099}, {-0.5f, 0, 1099}, {-250.7f, -250, 849}}) {
        dm->ChangeMoney(DataMoneyChangedEvent(c.amount));
        EXPECT_EQ(dm->GetMoney(), c.money) << c.amount;
        // The event comes even for the amount cut to 0, so listeners may not take it as proof that
        // the money changed.
        EXPECT_EQ(counter->count, ++raised);
        EXPECT_EQ(counter->last, c.whole);
    }
    // The bound row is the sheet's own row: a save carries the change.
    EXPECT_EQ(sheet("money"), 849);
}

TEST_F(DataManagerTest, ClubValuesKeepTheirLimits) {
    setSheet("ceo_team_confidence", 90);
    // 90 + 30 stops at 100. The next change then starts from 100, not 120, and stops at 0 instead
    // of going negative.
    dm->ChangeTeamConfidence(30);
    EXPECT_EQ(dm->GetTeamConfidence(), 100);
    dm->ChangeTeamConfidence(-200);
    EXPECT_EQ(dm->GetTeamConfidence(), 0);

    dm->setCEOBonusExperience(30);
    // 30 + 250 is 280, and whole hundreds are dropped, leaving 80: the bonus wraps where the
    // confidence above is clamped.
    dm->increaseCEOBonusExperience(250);
    EXPECT_FLOAT_EQ(dm->getCEOBonusExperience(), 80);

    dm->increaseConsecutiveObjectiveFails();
    // A missed objective does not touch the count of fails, which its own call raises; only
    // completing one sets it back to 0.
    dm->setObjectiveCompleted(false);
    EXPECT_EQ(dm->getConsecutiveObjectiveFails(), 1);
    dm->setObjectiveCompleted(true);
    EXPECT_TRUE(dm->isObjectiveCompleted());
    EXPECT_EQ(dm->getConsecutiveObjectiveFails(), 0);

    dm->clearCurrentCompetitionId();
    // -1 stands for "no competition".
    EXPECT_EQ(dm->getCurrentCompetitionId(), -1);
}

TEST_F(DataManagerTest, TheClubTeamIdIsNeverZero) {
    EXPECT_EQ(sheet("mode_CEO_team_id"), 0);
    // Reading has a side effect: an unset id of 0 is replaced by 1 and stored in the sheet, as the
    // next line shows.
    EXPECT_EQ(dm->getCEOTeamId(), 1);
    EXPECT_EQ(sheet("mode_CEO_team_id"), 1);
    // Sheet values are floats, and the id is cut and not rounded: 7.9 gives 7.
    setSheet("mode_CEO_team_id", 7.9f);
    EXPECT_EQ(dm->getCEOTeamId(), 7);
}

TEST_F(DataManagerTest, EachNewDayCountsOnce) {
    float before = dm->GetPlaytimeInDays()->Value;
    GameMode_EventManager::TriggerEvent(TimeNewDayEvent(GameDate()));
    // The same date sent twice counts twice: the manager counts events and does not compare dates.
    GameMode_EventManager::TriggerEvent(TimeNewDayEvent(GameDate()));
    EXPECT_EQ(dm->GetPlaytimeInDays()->Value, before + 2);
    // From here dm points at a destroyed component, so the last check reads the sheet, whose rows
    // outlive the manager. The count must not move, as the manager is gone.
    engine::destroyImmediate(object);
    GameMode_EventManager::TriggerEvent(TimeNewDayEvent(GameDate()));
    EXPECT_EQ(sheet("playtime_in_days"), before + 2);
}

TEST_F(DataManagerTest, HouseTimeStartsAgainInEachNewHouse) {
    int house = 2;
    // The lambda refers to the local variable, so assigning house below moves the player to
    // another house without a new install.
    StandInHouse::install([&] { return house; });
    // The first check in a house answers true and remembers the house; a repeated check answers
    // false until the house changes.
    EXPECT_TRUE(dm->checkResetHistoryTime());
    EXPECT_FALSE(dm->checkResetHistoryTime());
    house = 3;
    EXPECT_TRUE(dm->checkResetHistoryTime());
    EXPECT_FALSE(dm->checkResetHistoryTime());
    house = 1;
    EXPECT_EQ(dm->getHistoryTimeOffset(), 0);
}

TEST_F(DataManagerTest, SponsorRelationChangesCountWhatWasActuallyMade) {
    DB::CCeo_Sponsor_State state;
    state.team_relation = 95;
    engine::LogCapture log;
    dm->ChangeTeamRelation(state, 20);
    EXPECT_EQ(state.team_relation, 100);
    // 95 + 20 is clamped to 100, so only the 5 points really gained go into the week's difference,
    // not the 20 asked for.
    EXPECT_EQ(state.this_week_relationship_difference, 5);
    EXPECT_FALSE(log.containsPart("LOW_RELATION"));
    // The sponsor check sees the relation from before the change: 35 to 25 crosses the limit.
    state.team_relation = 35;
    dm->ChangeTeamRelation(state, -10);
    EXPECT_EQ(state.team_relation, 25);
    // Whether a template exists depends on the loaded texts, so either outcome proves that the
    // limit was noticed: a template in the table or the warning that there is none.
    bool mailed =
        !DB::DAO::kyn_mail_data->fillWhere(&DB::Ckyn_mail_data::condition_type, "LOW_RELATION")
             .empty();
    EXPECT_TRUE(mailed || log.contains(engine::LogLevel::Warning, "No LOW_RELATION mail template"));
}

TEST_F(DataManagerTest, PlayerNamePrefersTheCharacterBio) {
    // The sheet's id joins both tables: the rows saved below use 4 as well, so they describe the
    // current player.
    setSheet("character_bio_id", 4);
    auto init = std::make_shared<DB::CCeo_List_Init_Character_Bio>();
    init->id = 4;
    init->Name = DB::DbString("Initial");
    DB::DAO::Ceo_List_Init_Character_Bio->save(init);
    EXPECT_EQ(dm->GetPlayerName(), "Initial");

    engine::LogCapture log;
    // A rename writes to the Character_Bio row, and none exists for this id yet; the initial list
    // is only read, so the call can just warn.
    dm->ChangePlayerName("Nobody");
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "NO HE PODIDO CAMBIAR EL NOMBRE DEL PLAYER!"));

    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 4;
    bio->Name = DB::DbString("Bio");
    DB::DAO::Character_Bio->save(bio);
    dm->ChangePlayerName("Renamed");
    // Both tables now have a row 4, and the name must come from Character_Bio, not from the
    // "Initial" row.
    EXPECT_EQ(dm->GetPlayerName(), "Renamed");
}

TEST_F(DataManagerTest, ExamChangesAreClampedBeforeTheEvent) {
    auto* counter = object->addComponent<EventCounter<DataExamChangedEvent>>();
    setSheet("examen_Level", 85);
    DataExamChangedEvent change(30);
    dm->ChangeExam(change);
    // 85 + 30 would be 115; the level stops at 100.
    EXPECT_EQ(dm->GetPlayerExamenLevel()->Value, 100);
    EXPECT_EQ(counter->count, 1);

    setBalance("gb_Inicial_Exam_Chance", 40);
    setSheet("exam_chance_increase_day2", 25);
    // The larger of the base chance and the day's own chance wins: 40 against 25 gives 40, and 40
    // against 70 below gives 70. They are not added.
    EXPECT_EQ(dm->GetExamChanceByDay(DayOfWeek::Tuesday), 40);
    setSheet("exam_chance_increase_day2", 70);
    EXPECT_EQ(dm->GetExamChanceByDay(DayOfWeek::Tuesday), 70);
    EXPECT_EQ(dm->GetExamChanceByDay(DayOfWeek::Saturday), 40);
}

TEST_F(DataManagerTest, LevelUpShowsWhenAMultipleIsCrossed) {
    dm->reqTotalExp = 100;
    struct Case {
        float total, increment;
        bool shows;
    };
    // With 100 per level, 90 + 30 passes 100 and shows, while 10 + 30 stays below it. An increment
    // of 0 crosses nothing, and 199 + 1 lands exactly on 200, which counts as crossed.
    for (const Case& c :
         std::vector<Case>{{90, 30, true}, {10, 30, false}, {90, 0, false}, {199, 1, true}}) {
        // The flag stays in the sheet once raised, so it is cleared before each case or the first
        // one would decide the rest.
        setSheet("has_to_show_lvl_up", 0);
        setSheet("player_total_xp", c.total);
        dm->checkHasToShowLevel(c.increment);
        EXPECT_EQ(dm->isLvlUpActive(), c.shows) << c.total << " + " << c.increment;
    }
}

TEST_F(DataManagerTest, AZeroExperiencePerLevelGivesLevelZero) {
    // The balance value is a divisor, so 0 needs its own answer: level 0 and a log line, whatever
    // the experience.
    setBalance("gb_Player_XP_Level_Required", 0);
    setSheet("player_total_xp", 350);
    engine::LogCapture log;
    EXPECT_EQ(dm->getMainLevel(), 0);
    EXPECT_TRUE(log.containsPart("gb_Player_XP_Level_Required is 0"));
    // checkHasToShowLevel works with this field and not with the balance row, so its zero case has
    // to be set separately.
    dm->reqTotalExp = 0;
    dm->checkHasToShowLevel(10);
    EXPECT_FALSE(dm->isLvlUpActive());

    setBalance("gb_Player_XP_Level_Required", 100);
    // 350 / 100 is 3.5, and only full levels count.
    EXPECT_EQ(dm->getMainLevel(), 3);
}

TEST_F(DataManagerTest, TheSleepWindowMayWrapPastMidnight) {
    struct Case {
        float stayUp, wakeUp;
        int hour, minute;
        bool inside;
    };
    // From 23 to 7 the window runs over midnight, so 23:30 and 3:00 are inside although 3 is less
    // than 23. The end is excluded: 7:00 is outside. From 1 to 7 it does not wrap, so 23:30 is
    // outside.
    for (const Case& c : std::vector<Case>{{23, 7, 23, 30, true},
                                           {23, 7, 3, 0, true},
                                           {23, 7, 12, 0, false},
                                           {23, 7, 7, 0, false},
                                           {1, 7, 3, 0, true},
                                           {1, 7, 23, 30, false}}) {
        setBalance("gb_Sleep_Stay_Up_Limit", c.stayUp);
        setBalance("gb_Sleep_Wake_Up_time", c.wakeUp);
        auto time = GameTimeSpan::fromHours(c.hour) + GameTimeSpan::fromMinutes(c.minute);
        EXPECT_EQ(dm->IsSleepStayUpLimit(time), c.inside)
            << c.stayUp << "-" << c.wakeUp << " at " << c.hour << ":" << c.minute;
    }
}

TEST_F(DataManagerTest, TrainingPointsAboveTheSnapshotAreALevelUp) {
    // Takes the snapshot that hasLvlUp compares with; one point more than it held is enough.
    dm->initTaskXPs();
    EXPECT_FALSE(dm->hasLvlUp());
    dm->GetAptitudeSkillTP()->Value += 1;
    EXPECT_TRUE(dm->hasLvlUp());
}

TEST(DataManagerLimits, BasicValueTests) {
    using L = GameMode_DataManager::LimitType;
    // The arguments are value, change, lowest and highest. 90 + 20 = 110 is over the top and 10 -
    // 20 = -10 is under the bottom, while 50 + 50 = 100 lies on the limit and is still in range.
    EXPECT_EQ(GameMode_DataManager::IsBasicValueOffLimits(90, 20, 0, 100), L::FULL);
    EXPECT_EQ(GameMode_DataManager::IsBasicValueOffLimits(10, -20, 0, 100), L::NOT_ENOUGH);
    EXPECT_EQ(GameMode_DataManager::IsBasicValueOffLimits(50, 50, 0, 100), L::IN_RANGE);
    EXPECT_TRUE(GameMode_DataManager::IsBasicValueNotEnough(10, -20, 0, 100));
    EXPECT_FALSE(GameMode_DataManager::IsBasicValueNotEnough(10, 0, 0, 100));
}

// Keeps the names and values of what the game sends to analytics.
class RecordingAnalytics : public IAnalyticsClient {
  public:
    explicit RecordingAnalytics(std::vector<std::pair<std::string, float>>& events)
        : events_(events) {}
    void initialize() override {}
    // An event without a value is kept as 0, so this list cannot tell it from one sent with 0.
    void designEvent(const std::string& name) override { events_.push_back({name, 0}); }
    void designEvent(const std::string& name, float value) override {
        events_.push_back({name, value});
    }

  private:
    std::vector<std::pair<std::string, float>>& events_;
};

}  // namespace

// The data manager of a game mode that has loaded, as the game's operations find it.
class RunningGameTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        dm = startRunningGame();
        // startRunningGame can hand back null; a fatal failure here keeps the test body from using
        // it.
        ASSERT_NE(dm, nullptr);
    }
    void setSheet(const char* key, float value) {
        GameMode_DataManager::GetPlayerHistorySheet(key)->Value = value;
    }
    GameMode_DataManager* dm = nullptr;
};

TEST_F(RunningGameTest, TheWeeklyMoneyEventReadsTheSeasonAndTheMoney) {
    std::vector<std::pair<std::string, float>> events;
    MyAnalytics::setClient(std::make_unique<RecordingAnalytics>(events));
    setSheet("ceo_current_season", 2);
    setSheet("money", 1500.5f);
    // 2018 began on a Monday, so Monday 29 January opens its fifth week, which matches the 5 at
    // the end of the expected name.
    ScheduleManager::Instance->setCurrentDate(GameDate(2018, 1, 29, 12, 0));
    MyAnalytics::LogMoneyEvent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Dinero semanal:Temporada 2:5");
    EXPECT_EQ(events[0].second, 1500.5f);
}

TEST_F(RunningGameTest, TheStoredRankingIsTheClubDivisionsStandings) {
    // The season has to equal the edition of the league rows below, or the club's division would
    // match none of them.
    setSheet("ceo_current_season", 90);
    setSheet("mode_CEO_team_id", 9001);
    auto club = std::make_shared<DB::Ckyn_team_data>();
    club->id = 9001;
    club->current_division = DB::DbString("leaguegold");  // the name is read ignoring case
    DB::DAO::kyn_team_data->save(club);
    auto league = [](int id, int group) {
        auto row = std::make_shared<DB::Ckyn_league_data>();
        row->id = id;
        row->type = DB::DbString("LeagueGold");
        row->edition = 90;
        row->conference = DB::DbString("Global");
        row->groupp = group;
        DB::DAO::kyn_league_data->save(row);
    };
    // Two leagues share type, edition and conference. The ranking must come from 9101, the one in
    // group 1, though 9100 is saved first and has the lower id.
    league(9100, 2);
    league(9101, 1);
    int nextId = 9200;
    // Team 2 with 9 points has to come before team 1 with 3, against the order of saving. Team 3's
    // 20 would put it on top if the other group were read.
    for (auto [leagueId, teamId, score] :
         {std::tuple{9101, 1, 3}, std::tuple{9101, 2, 9}, std::tuple{9100, 3, 20}}) {
        auto row = std::make_shared<DB::Ckyn_league_team>();
        row->id = nextId++;
        row->idLeague = leagueId;
        row->idTeam = teamId;
        row->ranking_score = score;
        DB::DAO::kyn_league_team->save(row);
    }
    dm->StoreCurrentRanking();
    std::vector<int> teams;
    for (const auto& row : dm->GetStoredRanking())
        teams.push_back(row->idTeam);
    EXPECT_EQ(teams, (std::vector<int>{2, 1}));

    // A division that names no league leaves no ranking and says so.
    club->current_division = DB::DbString("Nowhere");
    engine::LogCapture log;
    // The division was changed on the row without saving it again: the table holds the same
    // object, so the manager sees the new name.
    dm->StoreCurrentRanking();
    // The ranking stored by the first call has to be cleared, or the old standings would pass for
    // current ones.
    EXPECT_TRUE(dm->GetStoredRanking().empty());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "The club's division \"Nowhere\" names no league"));
}
