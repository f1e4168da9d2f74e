/*
 * Checks how the clock moves the game date and which events it raises, in which order. Time
 * advances either through ticks that frames trigger while the clock is counting, or through direct
 * calls such as hard jumps and day jumps, which do not wait for frames. Both routes end in the
 * journal, whose list of names is compared with the expected sequence. The clock is a singleton,
 * so a test that needs a second fresh one must reset the first and run a frame.
 */
#include "core/time/schedule_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/clock_fixture.h"
#include "data/club/balance.h"
#include "engine/core/time.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::CalendarEvent;
using core::DayOfWeek;
using core::GameDate;
using core::GameMode_EventManager;
using core::SceneLoadedEvent;
using core::ScheduleManager;
using core::TimeHardJumpEvent;
using core::TimeJumpedToDayEvent;
using core::TimeStartEvent;
using core::TimeStopEvent;

namespace {

using Names = std::vector<std::string>;

// The multiplier changes the minutes per tick, not the number of ticks: 24 frames of 0.25 s are 6
// s, or 12 ticks, which give 12 x 5 = 60 minutes at multiplier 1 and 12 x 10 = 120 at 2.
TEST_F(ClockTest, TicksEveryHalfSecondTimesTheMultiplier) {
    struct Case {
        float multiplier;
        int expectedMinutes;
    };
    for (Case c : {Case{1, 60}, Case{2, 120}}) {
        SCOPED_TRACE(c.multiplier);
        auto* clock = startClock();
        placeAt(*clock, GameDate(2018, 3, 5, 8, 0));
        GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
        clock->resetTimeMultiplier(c.multiplier);

        rt().runFrames(24);  // 6 s of 0.25 s frames
        EXPECT_EQ(journal.count("tick"), 12);
        EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 3, 5, 8, 0).addMinutes(c.expectedMinutes));
        // Frees the singleton for the next case, because a new clock destroys itself while another
        // holds Instance. The frame lets the old object actually go away.
        ScheduleManager::Reset();
        rt().frame();
    }
}

TEST_F(ClockTest, LongFrameGivesOneTickAndLeavesTheRest) {
    auto* clock = startClock();
    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    rt().setFixedDelta(1.3f);
    rt().frame();
    EXPECT_EQ(journal.count("tick"), 1);
    EXPECT_NEAR(clock->secondsTowardsNextTick(), 0.8f, 1e-5);
    // With a zero delta no new time is added, so the second tick can come only from the remainder.
    rt().setFixedDelta(0.0f);
    rt().frame();
    EXPECT_EQ(journal.count("tick"), 2);
    EXPECT_NEAR(clock->secondsTowardsNextTick(), 0.3f, 1e-5);
    rt().frame();
    EXPECT_EQ(journal.count("tick"), 2);
}

// The cases share one running clock, so each must reopen what it closed before the next begins.
// After reopening, 20 frames are 5 s and give exactly 10 ticks; time spent behind a closed gate is
// therefore not saved up and paid out later.
TEST_F(ClockTest, EachGateAndTheTimeScaleStopTheTicks) {
    struct Case {
        const char* label;
        // Plain function pointers suffice because the lambdas capture nothing and get the clock as
        // an argument.
        void (*close)(ScheduleManager&);
        void (*open)(ScheduleManager&);
    };
    const Case cases[] = {
        {"stop request",
         [](ScheduleManager&) { GameMode_EventManager::TriggerEvent(TimeStopEvent()); },
         [](ScheduleManager&) { GameMode_EventManager::TriggerEvent(TimeStartEvent(5)); }},
        {"story missions", [](ScheduleManager& c) { c.CEOHistoryStopTime(); },
         [](ScheduleManager& c) { c.CEOHistoryCountTime(); }},
        {"pause", [](ScheduleManager& c) { c.setGamePaused(); },
         [](ScheduleManager& c) { c.setGameUnpaused(); }},
        {"time scale 0", [](ScheduleManager&) { engine::Time::setTimeScale(0); },
         [](ScheduleManager&) { engine::Time::setTimeScale(1); }},
    };
    auto* clock = startClock();
    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        c.close(*clock);
        rt().runFrames(20);
        EXPECT_EQ(journal.count("tick"), 0);
        c.open(*clock);
        rt().runFrames(20);
        EXPECT_EQ(journal.count("tick"), 10);
    }
}

TEST_F(ClockTest, NotStartedUntilAStartRequestArrives) {
    auto* clock = startClock();
    EXPECT_FALSE(clock->IsCOuntingTime());
    rt().runFrames(20);
    EXPECT_EQ(journal.count("tick"), 0);
    GameMode_EventManager::TriggerEvent(TimeStartEvent());  // no argument: 10 minutes
    EXPECT_EQ(clock->TickTimeInMinutes, 10);
    GameDate before = clock->CurrentDate();
    // Two frames of 0.25 s reach the half second, so exactly one tick of 10 minutes passes.
    rt().runFrames(2);
    EXPECT_EQ(clock->CurrentDate(), before.addMinutes(10));
}

// One tick from 23:55 on Sunday 31 December reaches midnight on Monday 1 January, so day, week,
// month and year change together. The calendar entry is due at that same moment and is expected
// before the date changes, with the tick last.
TEST_F(ClockTest, YearEndTickRaisesEveryChangeInOrder) {
    auto* clock = startClock();
    placeAt(*clock, GameDate(2023, 12, 31, 23, 55));  // a Sunday
    ASSERT_EQ(clock->CurrentDate().dayOfWeek(), DayOfWeek::Sunday);
    clock->ScheduleEvent(
        std::make_shared<CalendarDate>(GameDate(2024, 1, 1), CalendarDateType::CEO_TEAM_SLEEP));
    // Starts the list afresh so that the order checked below holds nothing but what the tick
    // raises.
    journal.clear();

    clock->AdvanceTick();
    EXPECT_EQ(journal.names, (Names{"calendar", "day", "week", "month", "year", "tick"}));
    // Entry 0 is the calendar event, whose date was read from the clock and not carried by the
    // event, so the check starts at 1.
    for (size_t i = 1; i < journal.dates.size(); ++i)
        EXPECT_EQ(journal.dates[i], GameDate(2024, 1, 1));
    // The sheet holds the new time before the first event is raised.
    float now = clock->GetTime();
    EXPECT_EQ(journal.sheetTimeAtEvent.front(), now);
}

// A change is found by comparing the previous date with the new one, not by walking through the
// days between. The 48-hour jump gives one "day", and 31 January plus 29 days lands on 1 March
// with one "month" although February was crossed whole. "week" is expected when the previous date
// is a Sunday, not when a Sunday is jumped over.
TEST_F(ClockTest, DateChangesFollowThePreviousDate) {
    auto* clock = startClock();
    struct Case {
        const char* label;
        GameDate from;
        int hours;
        Names expected;
    };
    const Case cases[] = {
        {"Saturday to Monday", GameDate(2018, 1, 6, 12, 0), 48, {"day", "tick"}},
        {"Sunday to Monday", GameDate(2018, 1, 7, 23, 0), 1, {"day", "week", "tick"}},
        {"31 January to 1 March", GameDate(2018, 1, 31, 12, 0), 29 * 24, {"day", "month", "tick"}},
        {"same day", GameDate(2018, 1, 31, 12, 0), 2, {"tick"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        placeAt(*clock, c.from);
        clock->AddHoursHard(c.hours, false);
        EXPECT_EQ(journal.names, c.expected);
    }
}

// setCurrentDate leaves the recorded previous date at 3 February, so the next tick, already on the
// 4th, still finds a change of day. The 3rd is a Saturday, hence no "week".
TEST_F(ClockTest, WritingTheDateAnnouncesNothingUntilTheNextTick) {
    auto* clock = startClock();
    placeAt(*clock, GameDate(2018, 2, 3, 23, 0));
    clock->setCurrentDate(GameDate(2018, 2, 4, 9, 0));
    EXPECT_TRUE(journal.names.empty());
    clock->AdvanceTick();
    EXPECT_EQ(journal.names, (Names{"day", "tick"}));
}

// The outer tick goes from 23:55 to 00:00 and raises the calendar event; the listener then jumps
// to 10:00, and that jump announces the day and its own tick. When control returns to the outer
// tick, the new day is already recorded, so just the second "tick" follows.
TEST_F(ClockTest, ChangeAnnouncedByANestedJumpIsNotAnnouncedAgain) {
    auto* clock = startClock();
    placeAt(*clock, GameDate(2018, 2, 3, 23, 55));
    clock->ScheduleEvent(
        std::make_shared<CalendarDate>(GameDate(2018, 2, 4), CalendarDateType::CEO_TEAM_SLEEP));
    // The way the day timer moves the clock from inside a calendar event.
    struct Jumper {
        void onCalendar(CalendarEvent&) { ScheduleManager::Instance->AddHoursHard(10, true); }
    } jumper;
    // The journal subscribed earlier, in SetUp. The expected list needs it to note "calendar"
    // before this listener jumps, or "day" would come first.
    GameMode_EventManager::AddListener<CalendarEvent>(&jumper, &Jumper::onCalendar);
    journal.clear();

    clock->AdvanceTick();
    EXPECT_EQ(journal.names, (Names{"calendar", "day", "tick", "tick"}));
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 2, 4, 10, 0));
}

// The flag means different things in the two calls. In AddHoursHard true drops the minutes, so
// 14:37 plus 2 hours gives 16:00 and not 16:37; in AddMinutesHard true leaves out the tick event,
// and -30 shows that a jump may go backwards.
TEST_F(ClockTest, HardJumpsIgnoreGatesAndCanSkipTheTick) {
    auto* clock = startClock();
    placeAt(*clock, GameDate(2018, 5, 5, 14, 37));
    clock->setHasToIncrementDate(false);
    clock->setGamePaused();
    auto* dayLight = listen<TimeHardJumpEvent>();

    clock->AddHoursHard(2, true);
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 5, 5, 16, 0));
    clock->AddMinutesHard(-30, true);
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 5, 5, 15, 30));
    EXPECT_EQ(journal.names, Names{"tick"});  // the second jump skipped its tick
    EXPECT_EQ(dayLight->count, 2);
    // The jump without a tick still writes the new time to the sheet and raises its hard-jump
    // event.
    EXPECT_EQ(sheetValue("time_since_day_start_in_minutes"), clock->GetTime());

    // With HasToIncrementDate false a tick keeps the date.
    journal.clear();
    // A direct call also passes the pause set above, so the tick event is raised even though the
    // date stands still.
    clock->AdvanceTick();
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 5, 5, 15, 30));
    EXPECT_EQ(journal.names, Names{"tick"});
}

// jumpToDay looks for the next date with that day number: from 10 February day 31 is 31 March,
// because February has none, and from 20 March day 5 is 5 April. Being on the day already, or
// asking for a day outside 1 to 31, changes nothing. jumpToNextMonth goes to the 1st at 10:00, and
// when it is already the 1st it stays on that date, even if this turns 18:40 back to 10:00.
TEST_F(ClockTest, DayAndMonthJumpsLandOnTen) {
    auto* clock = startClock();
    auto* restored = listen<TimeJumpedToDayEvent>();
    struct Case {
        const char* label;
        GameDate from;
        // A value of -1 is turned into a call with day 0, since 0 in this table already selects
        // the month jump.
        int day;  // 0: next month
        GameDate expected;
        // How many TimeJumpedToDayEvents are expected: one when jumpToDay really moves the date,
        // none for the month jump.
        int restores;
    };
    const Case cases[] = {
        {"to the 15th", GameDate(2018, 3, 14, 14, 30), 15, GameDate(2018, 3, 15, 10, 0), 1},
        {"on the 15th", GameDate(2018, 3, 15, 14, 30), 15, GameDate(2018, 3, 15, 14, 30), 0},
        {"day 31 from February", GameDate(2018, 2, 10, 8, 0), 31, GameDate(2018, 3, 31, 10, 0), 1},
        {"earlier day of the month", GameDate(2018, 3, 20, 22, 0), 5, GameDate(2018, 4, 5, 10, 0),
         1},
        {"day 0", GameDate(2018, 3, 20, 22, 0), -1, GameDate(2018, 3, 20, 22, 0), 0},
        {"day 32", GameDate(2018, 3, 20, 22, 0), 32, GameDate(2018, 3, 20, 22, 0), 0},
        {"next month", GameDate(2018, 12, 20, 7, 15), 0, GameDate(2019, 1, 1, 10, 0), 0},
        {"the 1st after ten", GameDate(2018, 6, 1, 18, 40), 0, GameDate(2018, 6, 1, 10, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // One listener serves the whole table, so its count has to start again for each case.
        restored->count = 0;
        placeAt(*clock, c.from);
        // Created inside the loop so that a message from an earlier case cannot satisfy or spoil
        // the check for this one.
        engine::LogCapture log;
        if (c.day == 0)
            clock->jumpToNextMonth();
        else
            clock->jumpToDay(c.day < 0 ? 0 : c.day);
        EXPECT_EQ(clock->CurrentDate(), c.expected);
        EXPECT_EQ(restored->count, c.restores);
        EXPECT_EQ(log.containsPart("jumpToDay"), c.day < 0 || c.day > 31);
    }
}

// A missing end date and a tick length of zero would both be divisors of zero. The percentage then
// comes out as 0 with one warning, and the four calls made with a zero tick add three more, move
// no date and raise no event.
TEST_F(ClockTest, DivisionsByZeroWarnAndGiveNothing) {
    auto* clock = startClock();
    engine::LogCapture log;
    EXPECT_EQ(clock->getTimePercentage(), 0);  // no gb_End_date_days
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);

    clock->TickTimeInMinutes = 0;
    GameDate before = clock->CurrentDate();
    clock->AdvanceTimeInRealtimeMinutes(60);
    clock->CheatFunction_AdvanceHours(2);
    clock->CheatFunction_AdvanceDays(1);
    clock->AdvanceTick();
    EXPECT_EQ(clock->CurrentDate(), before);
    // The journal was not cleared after startClock, so this also shows that start-up itself raised
    // none of the noted events.
    EXPECT_TRUE(journal.names.empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4u);
}

// Minutes that do not fill a tick are dropped: 17 minutes at 5 a tick give 3 ticks and 12:15, with
// 2 minutes lost. Two hours are 24 more ticks, which makes 27 in total and 14:15. A request
// shorter than one tick logs an error and does nothing.
TEST_F(ClockTest, AdvancesRunWholeTicks) {
    auto* clock = startClock();
    placeAt(*clock, GameDate(2018, 1, 2, 12, 0));
    clock->TickTimeInMinutes = 5;
    engine::LogCapture log;
    clock->AdvanceTimeInRealtimeMinutes(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "trying to advance +3 minutes, which is less than the minutes "
                             "advanced by a tick, which is: 5"));
    EXPECT_EQ(journal.count("tick"), 0);
    clock->AdvanceTimeInRealtimeMinutes(17);  // three ticks
    clock->CheatFunction_AdvanceHours(2);     // 24 ticks
    EXPECT_EQ(journal.count("tick"), 27);
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 1, 2, 14, 15));
}

TEST_F(ClockTest, StartUpReadsTheSheetTheBalanceAndTheCalendar) {
    // The value counts days from 1 January 2018, whatever the key says: day 90 is 1 April, so day
    // 100 is 11 April, and the half day makes it 12:00.
    sheet("time_since_day_start_in_minutes", 100.5f);
    auto balance = std::make_shared<DB::CGameBalance>();
    balance->id = DB::DbString("gb_End_date_days");
    balance->value = 400;
    DB::DAO::GameBalance->save(balance, true);
    CalendarDate(GameDate(2018, 4, 11, 11, 0), CalendarDateType::CEO_TEAM_DINNER).Save();  // past
    CalendarDate(GameDate(2018, 4, 11, 13, 0), CalendarDateType::CEO_TEAM_SLEEP).Save();
    CalendarDate(GameDate(2018, 4, 11, 12, 30), CalendarDateType::CEO_RANDOM_MAIL).Save();

    // Start-up is written out here instead of calling startClock, so that the state between its
    // two steps can be checked.
    auto* clock = ScheduleManager::CreatePersistent();
    clock->startRoutine(clock->Init());
    EXPECT_EQ(ScheduleManager::Instance.get(), clock);
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 4, 11, 12, 0));
    EXPECT_TRUE(clock->FutureCalendars.empty());  // loaded one frame later
    rt().frame();
    ASSERT_EQ(clock->PastCalendars.size(), 1u);
    ASSERT_EQ(clock->FutureCalendars.size(), 2u);
    // Future entries are ordered by date and not by when they were saved: the 12:30 mail was
    // stored after the 13:00 entry but comes first.
    EXPECT_EQ(clock->FutureCalendars[0]->eventType, CalendarDateType::CEO_RANDOM_MAIL);
    EXPECT_EQ(journal.count("calendar"), 0);  // loading announces nothing
    EXPECT_FLOAT_EQ(clock->getTimePercentage(), 100.5f / 400);
    EXPECT_FALSE(clock->IsGamePaused());
}

TEST_F(ClockTest, SecondClockDestroysItselfAndResetEndsTheFirst) {
    auto* first = startClock();
    auto* second = ScheduleManager::CreatePersistent();
    // The Ref turns false once its object is destroyed, so the test can ask about the clock
    // without touching a dead pointer.
    engine::Ref<ScheduleManager> secondRef(second);
    second->startRoutine(second->Init());
    rt().frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ScheduleManager::Instance.get(), first);

    engine::Ref<ScheduleManager> firstRef(first);
    ScheduleManager::Reset();
    // Instance is empty as soon as Reset returns, while the object itself is checked after one
    // more frame.
    EXPECT_FALSE(ScheduleManager::Instance);
    rt().frame();
    EXPECT_FALSE(firstRef);
}

TEST_F(ClockTest, SubscribesOnSceneLoadedAndSurvivesSceneLoads) {
    auto* clock = ScheduleManager::CreatePersistent();
    clock->startRoutine(clock->Init());
    rt().frame();
    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    EXPECT_FALSE(clock->IsCOuntingTime());  // not subscribed before the scene has loaded
    GameMode_EventManager::TriggerEvent(SceneLoadedEvent());
    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    EXPECT_TRUE(clock->IsCOuntingTime());

    rt().registerScene("House", [](engine::Scene&) {});
    clock->TickTimeInMinutesPublic = 7;
    // Stops the clock before the scene changes, so that a later IsCOuntingTime of false proves the
    // start request on the new bus did not reach it.
    GameMode_EventManager::TriggerEvent(TimeStopEvent());
    rt().loadScene("House");
    rt().frame();
    ASSERT_EQ(ScheduleManager::Instance.get(), clock);

    // The new scene's bus starts empty; its game mode subscribes the existing clock again.
    makeBus();
    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    EXPECT_FALSE(clock->IsCOuntingTime());
    // Outside the club mode the date does not run on by itself.
    clock->setHasToIncrementDate(false);
    // Subscribing again neither starts the count nor switches the date back on; both stay as they
    // were set.
    clock->SubscribeEvents();
    EXPECT_FALSE(clock->hasToIncrementDate());
    EXPECT_FALSE(clock->IsCOuntingTime());

    SceneLoadedEvent loaded;
    clock->OnSceneLoadedEvent(loaded);
    // The journal is not cleared in this test, so this single tick is everything it heard on both
    // buses.
    EXPECT_EQ(journal.names, Names{"tick"});
}

// The base length is multiplied on reading, 2.5 x 2 = 5, while TickTimeInMinutes holds the length
// without the multiplier. A public length reaches a counting clock at once, and reverting it
// brings back the base of 2.5, not the 5 from the start request.
TEST_F(ClockTest, TickLengthSettersRestartARunningClock) {
    auto* clock = startClock();
    engine::LogCapture log;
    clock->SetTimeTickInMinutesBase(2.5f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "TickTimeInMinutesBase: 2.5"));
    clock->resetTimeMultiplier(2);
    EXPECT_EQ(clock->getCurrentTickTimeInMinutes(), 5);

    clock->SetTimeTickInMinutesPublic(15);  // not counting: no restart
    EXPECT_FALSE(clock->IsCOuntingTime());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "newTimeTick: 15"));

    GameMode_EventManager::TriggerEvent(TimeStartEvent(5));
    clock->SetTimeTickInMinutesPublic(15);
    EXPECT_EQ(clock->TickTimeInMinutes, 15);
    clock->RevertTickTimeInMinutesPublic();
    EXPECT_EQ(clock->TickTimeInMinutes, 2.5f);
}

}  // namespace
