/*
 * Steps a game clock through a club's day and checks which task the day timer holds, when it
 * changes and who hears of it. Due calendar entries reach the timer, which changes the current
 * task, announces it with an event, switches house areas and looping sounds, and sends the task to
 * members and staff. A test loads its tables and the saved preset first, then starts the timer,
 * because the first tick after the game is loaded turns that preset into a task and plans the day.
 * The last group of tests adds team members and staff that record the events they receive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/house/staff_events.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/house_areas.h"
#include "club/house/team_task_events.h"
#include "core/events/time_events.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/club_state_fixture.h"
#include "data/club/team_tasks.h"
#include "engine/core/resets.h"
#include "support/stand_in_club_house.h"

using club::CEOTimerPresset;
using club::CEOTimerTask;
using club::GameMode_CEOTimer;
using core::CalendarDate;
using core::CalendarDateType;
using core::GameDate;
using core::ScheduleManager;

namespace {

// The day of the tests: 10 June 2019, in game days since the start date.
constexpr double kDay = 525;

// Hours of 24 and more run into the following day: at(kDay, 24) is the midnight that ends the day
// and at(kDay, 27) is 3:00 the next morning.
GameDate at(double day, double hour) {
    return GameDate::startDate().addDays(day).addHours(hour);
}

// A club game mode in a house with its team, story state and day timer; empty tables but the
// team tasks, the club row 7 and, when asked, its next match.
class DayTimerTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        house = StandInClubHouse::install();
    }

    // Every case of a table starts from a fresh game.
    void freshCase() {
        // The reset comes first, so that SetUp builds on an empty engine. mode, player, timer and
        // clock are filled again only by startAt, so a case has to load its tables and call it
        // before using them.
        engine::resetAll();
        SetUp();
    }

    // Loads the tables with the club's next match on `matchDay` (none when negative) and the
    // story blocks given.
    void loadTables(double matchDay = -1, const std::vector<std::string>& blocks = {}) {
        std::vector<std::vector<std::string>> tasks;
        for (const char* id : {"team_sleep", "team_eat", "team_analisys", "team_rest",
                               "team_marketing", "team_communication", "team_scouting"})
            tasks.push_back({id, "0", "0"});
        std::string text =
            tableSection("Ceo_List_Team_Tasks", {"id", "bonus_points", "energy"}, tasks) +
            tableSection("Ceo_Team_Data", {"id", "name"}, {{"7", "Club"}});
        // The club plays as the second team and the winner 0 leaves the match open. The date is a
        // day count whose fraction is the hour, so kDay + 4.5 is noon four days later.
        if (matchDay >= 0)
            text += tableSection("kyn_league_match_data",
                                 {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                                 {{"1", "1", "8", "7", "0", std::to_string(matchDay)}});
        std::vector<std::vector<std::string>> blockRows;
        for (size_t i = 0; i < blocks.size(); ++i)
            blockRows.push_back({std::to_string(i + 1), blocks[i]});
        // Without blocks no table is loaded at all, which stands for a game where everything is
        // still locked.
        if (!blockRows.empty())
            text += tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, blockRows);
        load(text);
    }

    // The mode, a clock at `time` ticking `tickMinutes` game minutes, the timer started.
    void startAt(const GameDate& time, float tickMinutes = 60) {
        // The clock must hold the start time before Init runs, because Init may already act on it:
        // a match time that has passed starts the match inside this call. Marking the game as
        // loaded comes last, and no tick has happened when the method returns, so the preset is
        // not yet taken up.
        mode = makeMode<club::GameMode_CEO>();
        mode->gameObject().addComponent<club::GameMode_CEOHistory>();
        mode->setPlayer(player =
                            engine::GameObject::create("Manager")->addComponent<RecordingPlayer>());
        timer = mode->gameObject().addComponent<GameMode_CEOTimer>();
        clock = startClockAt(0);
        clock->setCurrentDate(time);
        clock->AddMinutesHard(0, true);
        clock->TickTimeInMinutes = tickMinutes;
        core::GameMode_EventManager::TriggerEvent(core::TimeStartEvent(tickMinutes));
        timer->startRoutine(timer->Init());
        mode->setGameLoaded(true);
    }

    void tickUntil(const GameDate& time) {
        // Ends early when the clock stops, as it does for a match, so callers must check the time
        // they reached. It may also pass `time` by part of a tick: with 60-minute ticks a target
        // of 10:30 ends at 11:00. The guard keeps a clock that does not advance from hanging the
        // test.
        for (int guard = 0; guard < 1000 && clock->IsCOuntingTime() && clock->CurrentDate() < time;
             ++guard)
            clock->AdvanceTick();
    }

    // Hands the timer one due entry of that type at the clock's time.
    void deliver(CalendarDateType type) {
        // Skips the schedule, so a test can bring on one entry without ticking through those
        // before it.
        core::CalendarEvent e;
        e.calendarDates.push_back(std::make_shared<CalendarDate>(clock->CurrentDate(), type));
        timer->OnCalendarEvent(e);
    }

    // The task changes heard so far, with the clock's time of each.
    struct Change {
        CEOTimerTask newTask;
        CEOTimerTask oldTask;
        GameDate time;
        // Lets a test compare a whole journal with a list of expected changes in one check, order
        // included.
        bool operator==(const Change&) const = default;
    };
    class ChangeJournal {
      public:
        // Listens from construction to destruction, so the place where a test creates the journal
        // decides which changes it sees. The listener is tied to this address, and the destructor
        // must remove it before the object goes.
        ChangeJournal() {
            core::GameMode_EventManager::AddListener<club::CEOTimerChangedTaskEvent>(
                this, &ChangeJournal::on);
        }
        ~ChangeJournal() {
            core::GameMode_EventManager::RemoveListener<club::CEOTimerChangedTaskEvent>(
                this, &ChangeJournal::on);
        }
        void on(club::CEOTimerChangedTaskEvent& e) {
            // The event carries no time, so the clock is read while the event is handled. This
            // shows two changes within one long tick at their own times.
            changes.push_back({e.newTask, e.oldTask, ScheduleManager::Instance->CurrentDate()});
        }
        std::vector<Change> changes;
    };

    StandInClubHouse* house = nullptr;
    QuietMode<club::GameMode_CEO>* mode = nullptr;
    RecordingPlayer* player = nullptr;
    GameMode_CEOTimer* timer = nullptr;
    ScheduleManager* clock = nullptr;

    engine::Runtime& rt() { return engine::Runtime::get(); }

    // A task area registered with the mode: one working object (off) and two cosmetics.
    struct Area {
        engine::GameObject* working;
        engine::GameObject* enter;
        engine::GameObject* exit;
    };
    template <class T>
    Area addArea() {
        auto* area = engine::GameObject::create("Area")->addComponent<T>();
        Area out{engine::GameObject::create("Working"), engine::GameObject::create("Enter"),
                 engine::GameObject::create("Exit")};
        // Starts switched off, so that finding it on later proves the task did it.
        out.working->setActive(false);
        area->WorkingGOList.push_back(out.working);
        area->CosmeticOnEnterGOList.push_back(out.enter);
        area->CosmeticOnExitGOList.push_back(out.exit);
        // The timer finds areas through the mode, so an unregistered one would not be switched.
        mode->RegisterGameProp(area);
        return out;
    }
};

TEST_F(DayTimerTest, TheSavedPresetStartsTheDayOnTheFirstTickOnceLoaded) {
    struct Case {
        float saved;
        CEOTimerTask task;
    };
    // Values outside the presets 1 to 5, such as 0 and 9, fall back to rest. So does -3e20, which
    // no int can hold.
    for (const Case& c : {Case{0, CEOTimerTask::TeamRest}, Case{1, CEOTimerTask::TeamTraining},
                          Case{5, CEOTimerTask::TeamScouting}, Case{9, CEOTimerTask::TeamRest},
                          Case{-3e20f, CEOTimerTask::TeamRest}}) {
        SCOPED_TRACE(c.saved);
        freshCase();
        loadTables();
        sheet("CURRENT_PRESSET")->Value = c.saved;
        startAt(at(kDay, 15));
        // startAt leaves the game marked as loaded; taking that back shows that a tick before
        // loading does not start the day.
        mode->setGameLoaded(false);
        clock->AdvanceTick();
        EXPECT_FALSE(timer->isInitialized());
        mode->setGameLoaded(true);
        clock->AdvanceTick();
        EXPECT_TRUE(timer->isInitialized());
        EXPECT_EQ(timer->getSelectedPressetTask(), c.task);
        EXPECT_EQ(timer->getCurrentTimerTask(), c.task);
        // Taking up the preset also plans the day's entries, of which dinner is one.
        EXPECT_TRUE(clock->IsEventTypeScheduled(CalendarDateType::CEO_TEAM_DINNER));
    }
}

TEST_F(DayTimerTest, ADayRunsThroughItsEntriesWithOneChangeEach) {
    // The leagues are unlocked because, with the match four days off, training would otherwise be
    // replaced by rest.
    loadTables(kDay + 4.5, {"LEAGUES"});
    sheet("CURRENT_PRESSET")->Value = 1;
    startAt(at(kDay, 10));
    ChangeJournal journal;
    tickUntil(at(kDay + 1, 10.5));
    // The clock starts at 10:00, so the first hourly tick at 11:00 takes up the preset, coming
    // from None. Dinner at 22:00 and breakfast at 7:00 are the same task, TeamEat, and the preset
    // returns with the start of tasks at 10:00.
    std::vector<Change> expected = {
        {CEOTimerTask::TeamTraining, CEOTimerTask::None, at(kDay, 11)},
        {CEOTimerTask::TeamEat, CEOTimerTask::TeamTraining, at(kDay, 22)},
        {CEOTimerTask::TeamSleep, CEOTimerTask::TeamEat, at(kDay, 24)},
        {CEOTimerTask::TeamEat, CEOTimerTask::TeamSleep, at(kDay + 1, 7)},
        {CEOTimerTask::TeamTraining, CEOTimerTask::TeamEat, at(kDay + 1, 10)}};
    EXPECT_EQ(journal.changes, expected);
    // Dinner asked the manager to go into the night; the start of tasks planned the next day.
    ASSERT_EQ(player->events.size(), 1u);
    EXPECT_NE(dynamic_cast<club::CEOTeamSleepEvent*>(player->events[0].get()), nullptr);
    auto dinner = clock->GetFutureCalendar(CalendarDateType::CEO_TEAM_DINNER);
    ASSERT_NE(dinner, nullptr);
    EXPECT_EQ(dinner->date, at(kDay + 1, 22));
    // The day has been planned twice by now, at the first tick and at the start of tasks, but the
    // match must be in the calendar only once.
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(CalendarDateType::CEO_PLAY_MATCH), 1);
}

TEST_F(DayTimerTest, OneStepOverDinnerAndSleepEndsAsleepAtTheSleepTime) {
    loadTables();
    startAt(at(kDay, 20), 60);
    clock->AdvanceTick();  // 21:00, the first tick: preset and calendar
    clock->TickTimeInMinutes = 240;
    ChangeJournal journal;
    // Four hours from 21:00 would end at 1:00. The step passes dinner at 22:00 and sleep at 24:00,
    // handles both in order, and the clock is held at 24:00.
    clock->AdvanceTick();
    EXPECT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::TeamSleep);
    EXPECT_EQ(clock->CurrentDate(), at(kDay, 24));
    ASSERT_EQ(journal.changes.size(), 2u);
    EXPECT_EQ(journal.changes[0].time, at(kDay, 22));
    EXPECT_EQ(journal.changes[1].time, at(kDay, 24));
}

TEST_F(DayTimerTest, APresetChosenDuringTheNightWaitsForTen) {
    // 23:00 falls during dinner and 27, that is 3:00, during sleep, so both night tasks are
    // covered.
    for (double hour : {23.0, 27.0}) {
        SCOPED_TRACE(hour);
        freshCase();
        loadTables();
        sheet("CURRENT_PRESSET")->Value = 4;
        startAt(at(kDay, 20));
        tickUntil(at(kDay, hour));
        CEOTimerTask night = timer->getCurrentTimerTask();
        EXPECT_TRUE(night == CEOTimerTask::TeamEat || night == CEOTimerTask::TeamSleep);
        timer->setSelectedPressetTask(CEOTimerPresset::Hype);
        EXPECT_EQ(timer->getCurrentTimerTask(), night);
        // At 9:00 breakfast has passed, yet the new preset must still wait; only the start of
        // tasks at 10:00 brings it in.
        tickUntil(at(kDay + 1, 9));
        EXPECT_NE(timer->getCurrentTimerTask(), CEOTimerTask::TeamHype);
        tickUntil(at(kDay + 1, 10));
        EXPECT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::TeamHype);
    }
}

TEST_F(DayTimerTest, TheSamePresetTwiceOnlyLogs) {
    loadTables();
    startAt(at(kDay, 12));
    timer->setSelectedPressetTask(CEOTimerPresset::Scouting);
    // Created after the first choice, so the journal and the log hold only what the repeated one
    // does.
    ChangeJournal journal;
    engine::LogCapture log;
    timer->setSelectedPressetTask(CEOTimerPresset::Scouting);
    EXPECT_TRUE(log.contains("Es el mismo"));
    EXPECT_TRUE(journal.changes.empty());
}

TEST_F(DayTimerTest, ALoadBeforeMidnightWithItsSleepEntryPlansNothingNew) {
    loadTables();
    startAt(at(kDay, 23), 5);
    // Plays the part of a calendar restored from a saved game: the night is already planned. The
    // first tick must therefore add neither a second sleep entry nor a breakfast.
    clock->ScheduleEvent(
        std::make_shared<CalendarDate>(at(kDay, 24), CalendarDateType::CEO_TEAM_SLEEP));
    clock->AdvanceTick();
    EXPECT_TRUE(timer->isInitialized());
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(CalendarDateType::CEO_TEAM_BREAKFAST), 0);
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(CalendarDateType::CEO_TEAM_SLEEP), 1);
}

// With the leagues locked and the match three days away, training and initiative become rest at
// 10:00, while hype, scouting and rest go ahead. Unlocking the leagues lifts the rule for every
// preset.
TEST_F(DayTimerTest, WhileTheLeaguesAreLockedTiringPresetsRestBeforeADistantMatch) {
    struct Case {
        CEOTimerPresset presset;
        CEOTimerTask atTen;
    };
    const std::vector<Case> cases = {{CEOTimerPresset::Training, CEOTimerTask::TeamRest},
                                     {CEOTimerPresset::Iniciative, CEOTimerTask::TeamRest},
                                     {CEOTimerPresset::Hype, CEOTimerTask::TeamHype},
                                     {CEOTimerPresset::Scouting, CEOTimerTask::TeamScouting},
                                     {CEOTimerPresset::Rest, CEOTimerTask::TeamRest}};
    for (bool unlocked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(enumName(c.presset) + (unlocked ? " unlocked" : " locked"));
            freshCase();
            loadTables(kDay + 3,
                       unlocked ? std::vector<std::string>{"LEAGUES"} : std::vector<std::string>{});
            startAt(at(kDay, 8));
            timer->setSelectedPressetTask(c.presset);
            // The clock is set to 10:00 and the entry handed over directly, so no tick in between
            // can change the preset under test.
            clock->setCurrentDate(at(kDay, 10));
            deliver(CalendarDateType::CEO_TEAM_START_TASKS);
            CEOTimerTask expected =
                unlocked ? GameMode_CEOTimer::convertPressetToTask(c.presset) : c.atTen;
            EXPECT_EQ(timer->getCurrentTimerTask(), expected);
            // The replacement also overwrites the selected preset, not just the task of the
            // moment.
            EXPECT_EQ(timer->getSelectedPressetTask(), expected);
        }
    }
}

TEST_F(DayTimerTest, TheMatchEntryStopsTheClockAndKeepsTheOldArea) {
    // 15.0 / 24 puts the match at 15:00 on the same day, three hours after the start.
    loadTables(kDay + 15.0 / 24);
    sheet("CURRENT_PRESSET")->Value = 4;
    startAt(at(kDay, 12));
    clock->AdvanceTick();
    ASSERT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::TeamRest);
    Area rest = addArea<house::CEOTaskGroup_Rest>();
    // The area was registered after the first tick had already chosen rest. Asking for the same
    // task again switches on its objects and its loop.
    timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
    ChangeJournal journal;
    tickUntil(at(kDay, 16));
    EXPECT_FALSE(clock->IsCOuntingTime());
    EXPECT_EQ(clock->CurrentDate(), at(kDay, 15));
    EXPECT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::TeamPlayMatch);
    ASSERT_EQ(journal.changes.size(), 1u);
    EXPECT_EQ(journal.changes[0].newTask, CEOTimerTask::TeamPlayMatch);
    // The old task reads as the match itself because the current task has already been replaced
    // when the change is announced. Listeners cannot learn from this event what the club was doing
    // before.
    EXPECT_EQ(journal.changes[0].oldTask, CEOTimerTask::TeamPlayMatch);
    // The rest area and its sound stay on: the change saw the match as the old task.
    EXPECT_TRUE(rest.enter->activeSelf());
    EXPECT_TRUE(core::SoundManager::Instance()->isLooping("Players/marvek_audio_fx_players_chill"));
}

TEST_F(DayTimerTest, TheLoopOfTheTaskAMatchCutShortStopsWithTheNextTask) {
    const std::string chill = "Players/marvek_audio_fx_players_chill";
    // Counts the playing loops, where isLooping would only tell whether there is one, so a second
    // copy of the same sound shows up. Pool entries may be null or have no clip, and a clip's name
    // is the last part of the path.
    auto loopsOf = [](const std::string& clip) {
        int loops = 0;
        for (const auto& source : core::SoundManager::Instance()->loopSoundPool)
            if (source && source->clip && clip.ends_with(source->clip->name())) ++loops;
        return loops;
    };
    // After the match the club rests again, or trains; three match days in a row.
    for (CEOTimerTask after : {CEOTimerTask::TeamRest, CEOTimerTask::TeamTraining}) {
        SCOPED_TRACE(enumName(after));
        freshCase();
        loadTables();
        startAt(at(kDay, 12));
        addArea<house::CEOTaskGroup_Rest>();
        // A match leaves the rest loop playing. If the next task did not account for it, each
        // round would add one more loop, which three rounds make visible.
        for (int match = 0; match < 3; ++match) {
            timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
            timer->PrepareMatch();
            EXPECT_EQ(loopsOf(chill), 1) << "through match " << match;
            timer->ChangeCurrentTask(after);
        }
        // Going back to rest must leave exactly one loop, and training must leave none of the rest
        // sound.
        EXPECT_EQ(loopsOf(chill), after == CEOTimerTask::TeamRest ? 1 : 0);
    }
}

TEST_F(DayTimerTest, ATaskAskedForAgainWhileItStartsKeepsOneLoop) {
    const std::string chill = "Players/marvek_audio_fx_players_chill";
    // Hears the change to rest and asks for rest again before the first change has ended.
    struct AsksAgain {
        GameMode_CEOTimer* timer = nullptr;
        int asked = 0;
        void on(club::CEOTimerChangedTaskEvent& e) {
            // Counting before the nested call lets only the first event ask again; the nested
            // change raises a second event, which stops here. Without that the two would call each
            // other without end.
            if (e.newTask == CEOTimerTask::TeamRest && asked++ == 0)
                timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
        }
    };
    loadTables();
    startAt(at(kDay, 12));
    addArea<house::CEOTaskGroup_Rest>();
    AsksAgain listener{timer};
    core::GameMode_EventManager::AddListener<club::CEOTimerChangedTaskEvent>(&listener,
                                                                             &AsksAgain::on);
    timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
    core::GameMode_EventManager::RemoveListener<club::CEOTimerChangedTaskEvent>(&listener,
                                                                                &AsksAgain::on);
    // Two events prove that the nested request really ran inside the first one; otherwise the
    // single loop below would show nothing.
    ASSERT_EQ(listener.asked, 2);
    int loops = 0;
    for (const auto& source : core::SoundManager::Instance()->loopSoundPool)
        if (source && source->clip && chill.ends_with(source->clip->name())) ++loops;
    EXPECT_EQ(loops, 1);
    // One change must silence the sound completely, so no forgotten copy may remain from the
    // doubled start.
    timer->ChangeCurrentTask(CEOTimerTask::TeamTraining);
    EXPECT_FALSE(core::SoundManager::Instance()->isLooping(chill));
}

TEST_F(DayTimerTest, LeavingTheHouseStopsItsTaskLoops) {
    struct Case {
        const char* name;
        bool matchDay;
    };
    // Resting, or resting when the match came: either loop plays until the house is left.
    for (const Case& c : {Case{"resting", false}, Case{"at the match", true}}) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadTables();
        startAt(at(kDay, 12));
        addArea<house::CEOTaskGroup_Rest>();
        timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
        // After PrepareMatch the current task is the match, but the rest loop still plays. Leaving
        // must stop that loop too, not just the one of the current task.
        if (c.matchDay) timer->PrepareMatch();
        auto* sounds = core::SoundManager::Instance();
        ASSERT_TRUE(sounds->isLooping("Players/marvek_audio_fx_players_chill"));
        engine::destroy(&timer->gameObject());
        // Destruction takes effect with the frame, so the sounds are checked only after it.
        rt().frame();
        EXPECT_FALSE(sounds->isLooping("Players/marvek_audio_fx_players_chill"));
    }
}

// The match was due at 12:00 and the house is entered at 14:00. With the leagues unlocked the
// match begins while the timer starts, before any tick, and the clock stops. With them locked
// nothing happens yet: the task stays None and time runs on.
TEST_F(DayTimerTest, EnteringTheHouseAfterTheMatchTimeStartsTheMatch) {
    for (bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked);
        freshCase();
        loadTables(kDay + 0.5,
                   unlocked ? std::vector<std::string>{"LEAGUES"} : std::vector<std::string>{});
        ChangeJournal journal;
        startAt(at(kDay, 14));
        EXPECT_EQ(timer->getCurrentTimerTask(),
                  unlocked ? CEOTimerTask::TeamPlayMatch : CEOTimerTask::None);
        EXPECT_EQ(clock->IsCOuntingTime(), !unlocked);
    }
}

TEST_F(DayTimerTest, TheNightFastForwardLandsOnTen) {
    struct Case {
        CEOTimerTask task;
        double hour;
        double lands;
    };
    // 5 minutes a tick, 12 times faster: a tick is 5 to 60 minutes while asleep or eating.
    for (const Case& c : {Case{CEOTimerTask::TeamSleep, 9 + 40 / 60.0, 10},
                          Case{CEOTimerTask::TeamEat, 5 + 40 / 60.0, 6 + 40 / 60.0},
                          Case{CEOTimerTask::TeamTraining, 9 + 40 / 60.0, 10 + 40 / 60.0}}) {
        SCOPED_TRACE(enumName(c.task));
        freshCase();
        loadTables();
        sheet("ceo_season_active")->Value = 1;
        startAt(at(kDay, c.hour), 5);
        clock->AdvanceTick();
        timer->ChangeCurrentTask(c.task);
        // The first tick, needed to start the day, has moved the clock by five minutes, so it is
        // put back to the exact start.
        clock->setCurrentDate(at(kDay, c.hour));
        clock->resetTimeMultiplier(12);
        clock->AdvanceTick();
        EXPECT_EQ(clock->CurrentDate(), at(kDay, c.lands));
    }
}

TEST_F(DayTimerTest, AJumpToADayRestoresThePreset) {
    loadTables();
    startAt(at(kDay, 12));
    timer->setSelectedPressetTask(CEOTimerPresset::Scouting);
    // Changing the task directly does not touch the selected preset, so the jump still has
    // scouting to return to.
    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    clock->jumpToDay(at(kDay + 2, 0).day());
    EXPECT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::TeamScouting);
}

TEST_F(DayTimerTest, TaskChangesSwitchAreasAndLoopSounds) {
    loadTables();
    startAt(at(kDay, 12));
    Area rest = addArea<house::CEOTaskGroup_Rest>();
    Area training = addArea<house::CEOTaskGroup_Training>();
    timer->ChangeCurrentTask(CEOTimerTask::TeamRest);
    EXPECT_TRUE(rest.working->activeSelf());
    EXPECT_TRUE(rest.enter->activeSelf());
    EXPECT_FALSE(rest.exit->activeSelf());
    timer->ChangeCurrentTask(CEOTimerTask::TeamTraining);
    // Working objects stay on once switched on; the cosmetics follow the task.
    EXPECT_TRUE(rest.working->activeSelf());
    EXPECT_FALSE(rest.enter->activeSelf());
    EXPECT_TRUE(rest.exit->activeSelf());
    EXPECT_TRUE(training.enter->activeSelf());
    auto* sounds = core::SoundManager::Instance();
    EXPECT_FALSE(sounds->isLooping("Players/marvek_audio_fx_players_chill"));
    EXPECT_TRUE(sounds->isLooping("Players/marvek_audio_fx_players_train"));
    // Meals switch no area; a house without the scouting area warns and plays the sound.
    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    // TeamEat has no area of its own, but the area of the task before it must still be left.
    EXPECT_FALSE(training.enter->activeSelf());
    engine::LogCapture log;
    timer->ChangeCurrentTask(CEOTimerTask::TeamScouting);
    EXPECT_TRUE(log.contains("No task area in this house for TeamScouting"));
    EXPECT_TRUE(sounds->isLooping("Players/marvek_audio_fx_players_scouting_working"));
}

TEST_F(DayTimerTest, OutsideAHouseTheTimerListensToNothing) {
    rt().registerScene("Stadium_SportBar", [](engine::Scene&) {});
    // The new scene becomes the current one with the next frame, so SetUp runs again only after
    // that.
    rt().loadScene("Stadium_SportBar");
    rt().frame();
    SetUp();
    loadTables();
    sheet("CURRENT_PRESSET")->Value = 5;
    // Opened before startAt because the message is logged while the timer starts.
    engine::LogCapture log;
    startAt(at(kDay, 12));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Debug, "Si no estamos en casa, no necesitamos al CEOTIMER"));
    clock->AdvanceTick();
    EXPECT_FALSE(timer->isInitialized());
    EXPECT_EQ(timer->getCurrentTimerTask(), CEOTimerTask::None);
    // Leaving that scene keeps the saved preset.
    engine::destroy(&timer->gameObject());
    rt().frame();
    // Here the timer never took up the saved 5. Had it written its own selection on leaving, the
    // value would now be 4, the preset a timer holds before a choice is made.
    EXPECT_EQ(sheet("CURRENT_PRESSET")->Value, 5);
}

TEST_F(DayTimerTest, SavingWritesTheSelectedPresetWhateverTheArgument) {
    loadTables();
    startAt(at(kDay, 12));
    timer->SavePressetDB(CEOTimerTask::TeamRest);
    // Before any choice the selection is rest, preset 4. This matches the argument, so only the
    // second save, which writes 5 although rest is passed again, shows that the argument is
    // ignored.
    EXPECT_EQ(sheet("CURRENT_PRESSET")->Value, 4);
    timer->setSelectedPressetTask(CEOTimerPresset::Scouting);
    timer->SavePressetDB(CEOTimerTask::TeamRest);
    EXPECT_EQ(sheet("CURRENT_PRESSET")->Value, 5);
}

TEST_F(DayTimerTest, ConversionsMapTasksRowsAndPresets) {
    loadTables();
    struct Case {
        CEOTimerTask task;
        const char* row;
        CEOTimerTask back;
        int presset;
    };
    // Converting to a row and back is not always reversible. TeamEat has its own row, but that row
    // comes back as TeamHype; the match and None share the rest row and come back as TeamRest.
    // Tasks without a preset of their own give 4, the rest preset.
    for (const Case& c :
         {Case{CEOTimerTask::TeamSleep, "team_sleep", CEOTimerTask::TeamSleep, 4},
          Case{CEOTimerTask::TeamEat, "team_eat", CEOTimerTask::TeamHype, 4},
          Case{CEOTimerTask::TeamIniciative, "team_analisys", CEOTimerTask::TeamIniciative, 2},
          Case{CEOTimerTask::TeamHype, "team_marketing", CEOTimerTask::TeamHype, 3},
          Case{CEOTimerTask::TeamTraining, "team_communication", CEOTimerTask::TeamTraining, 1},
          Case{CEOTimerTask::TeamScouting, "team_scouting", CEOTimerTask::TeamScouting, 5},
          Case{CEOTimerTask::TeamPlayMatch, "team_rest", CEOTimerTask::TeamRest, 4},
          Case{CEOTimerTask::None, "team_rest", CEOTimerTask::TeamRest, 4}}) {
        SCOPED_TRACE(enumName(c.task));
        engine::LogCapture log;
        auto row = GameMode_CEOTimer::convertTimerTaskToTaskDB(c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id.str(), c.row);
        EXPECT_EQ(GameMode_CEOTimer::convertTeamtaskDBToTimerTask(row), c.back);
        EXPECT_EQ(GameMode_CEOTimer::convertTaskToPresset(c.task), c.presset);
        bool unexpected = c.task == CEOTimerTask::TeamPlayMatch || c.task == CEOTimerTask::None;
        // Each direction logs its own surprises: the way to a row names the task, for the match
        // and None, and the way back names the row, which happens for team_eat.
        EXPECT_EQ(log.contains("Unexpected Entry: " + enumName(c.task)), unexpected);
        EXPECT_EQ(log.contains("Unexpected Entry: team_eat"), c.task == CEOTimerTask::TeamEat);
    }
}

}  // namespace

namespace {

// The timer with the club's members and staff in the house.
class DayTimerHouseTest : public ClubTeamTest {
  protected:
    RecordingStaff* hireStaff(club::CEOStaffType type) {
        auto* staff = engine::GameObject::create(enumName(type))->addComponent<RecordingStaff>();
        staff->staffType = type;
        // Placed straight into the team's staff table under its type, so the timer addresses this
        // recorder and its events can be counted.
        team->_staffMembers.set(type, staff);
        return staff;
    }
    static std::string staffRows() {
        return tableSection("Ceo_Staff_State", {"id", "id_staff", "id_team", "type"},
                            {{"1", "101", "7", "Coach"}, {"2", "102", "7", "Shrink"}});
    }
};

TEST_F(DayTimerHouseTest, MealsAddressTheStaffAndEveryTaskOnlyTheLineUp) {
    std::vector<Gamer> gamers;
    for (int id = 1; id <= 6; ++id)
        gamers.push_back({id, kClub, id});
    loadClub(gamers, staffRows());
    startClub();
    // A member whose gamer went to the bench while the line-up screen was open.
    auto* benched = static_cast<RecordingMember*>(team->GenerateTeamMember(9, 6, true));
    RecordingStaff* coach = hireStaff(club::CEOStaffType::Coach);
    RecordingStaff* shrink = hireStaff(club::CEOStaffType::Shrink);
    // Marks the shrink as occupied in the house, which is what keeps the meal from reaching it
    // later.
    house->busyStaff.push_back(shrink);

    timer->ChangeCurrentTask(CEOTimerTask::TeamTraining);
    for (int id = 1; id <= 5; ++id) {
        // Everyone in the line-up is stopped exactly once and then given the task; the task is the
        // last event, so the stop came before it.
        EXPECT_EQ(member(id)->count<house::TMStopTeamTaskEvent>(), 1) << id;
        ASSERT_EQ(member(id)->count<house::TMTeamTaskEvent>(), 1) << id;
        auto* task = dynamic_cast<house::TMTeamTaskEvent*>(member(id)->events.back().get());
        EXPECT_EQ(task->teamTask->id.str(), "team_communication");
    }
    // The benched member is told to stop like the others but gets no new task.
    EXPECT_EQ(benched->count<house::TMStopTeamTaskEvent>(), 1);
    EXPECT_EQ(benched->count<house::TMTeamTaskEvent>(), 0);
    // A normal task does not reach the staff at all, not even with a stop.
    EXPECT_TRUE(coach->events.empty());

    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    // The counts are totals since the start: the coach's two events are the stop and the meal, in
    // that order.
    ASSERT_EQ(coach->events.size(), 2u);
    EXPECT_NE(dynamic_cast<house::TMStopTeamTaskEvent*>(coach->events[0].get()), nullptr);
    auto* meal = dynamic_cast<house::TMTeamTaskEvent*>(coach->events[1].get());
    ASSERT_NE(meal, nullptr);
    EXPECT_EQ(meal->teamTask->id.str(), "team_eat");
    // A busy staff member only stops.
    ASSERT_EQ(shrink->events.size(), 1u);
    EXPECT_NE(dynamic_cast<house::TMStopTeamTaskEvent*>(shrink->events[0].get()), nullptr);

    timer->PrepareMatch();
    EXPECT_EQ(member(1)->count<house::TMPlayMatchEvent>(), 1);
    // Preparing the match addresses the members only, so the coach's total has not moved.
    EXPECT_EQ(coach->events.size(), 2u);
}

TEST_F(DayTimerHouseTest, AMemberWithAnIndividualTaskJoinsOnlyWhenIdleInASpecialMood) {
    struct Case {
        CEOTimerTask stored;
        const char* state;
        const char* mood;
        bool joins;
    };
    // Without a stored individual task a member joins whatever its state. With one, it must be
    // both idle and in a mood other than Normal: an angry idle member joins, but a calm idle one
    // or an angry working one does not.
    for (const Case& c :
         {Case{CEOTimerTask::None, "TMState_Working", "Normal", true},
          Case{CEOTimerTask::INDIVIDUAL_Relax, "TMState_Idle", "Angry", true},
          Case{CEOTimerTask::INDIVIDUAL_Relax, "TMState_Idle", "Normal", false},
          Case{CEOTimerTask::INDIVIDUAL_Relax, "TMState_Working", "Angry", false}}) {
        SCOPED_TRACE(std::string(c.state) + " " + c.mood);
        freshCase();
        loadClub({{1, kClub, 1}});
        startClub();
        member(1)->MyState();
        gamer(1)->Mood_State = DB::DbString(c.mood);
        house->looks[member(1)] = {c.stored, c.state};
        timer->ChangeCurrentTask(CEOTimerTask::TeamHype);
        timer->RestoreIndividualTask(*member(1));
        // The task is offered twice, by the change itself and by the restore, and both apply the
        // same rule. A member therefore receives it twice or never.
        EXPECT_EQ(member(1)->count<house::TMTeamTaskEvent>(), c.joins ? 2 : 0);
    }
}

TEST_F(DayTimerHouseTest, ALineUpChangeBenchesTheMemberAndSendsTheNewOneToTheTask) {
    std::vector<Gamer> gamers;
    for (int id = 1; id <= 6; ++id)
        gamers.push_back({id, kClub, id});
    loadClub(gamers);
    startClub();
    timer->ChangeCurrentTask(CEOTimerTask::TeamScouting);
    // The line-up screen swaps gamer 2 and the substitute 6.
    auto copy = team->GetTeamMemberDictionaryCopy();
    RecordingMember* leaving = member(2);
    gamer(2)->current_position = 6;
    gamer(6)->current_position = 2;
    team->swapOutMember(*leaving);
    auto* arriving = static_cast<RecordingMember*>(team->GenerateTeamMember(2, 6, false));
    ASSERT_NE(arriving, nullptr);
    copy.set(2, arriving);
    // The new member was not there when scouting began, so the running task is sent to it
    // separately. The count of 1 at the end shows that exchanging the table does not send it
    // again.
    timer->RestoreIndividualTask(*arriving);
    team->ReplaceTeamMemberDictionary(copy);
    EXPECT_EQ(leaving->count<house::TMForceStopeEvent>(), 1);
    engine::Runtime::get().frame();

    // The same number means two things here: gamer 2 has no member any more, while position 2 is
    // now held by the member of gamer 6.
    EXPECT_EQ(team->GetTeamMemberById(2), nullptr);
    EXPECT_EQ(team->GetTeamMemberByIndex(2), arriving);
    ASSERT_EQ(arriving->count<house::TMTeamTaskEvent>(), 1);
    auto* task = dynamic_cast<house::TMTeamTaskEvent*>(arriving->events.back().get());
    EXPECT_EQ(task->teamTask->id.str(), "team_scouting");
}

}  // namespace
