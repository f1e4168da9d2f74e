/*
 * Checks the part of the clock that keeps dated calendar entries: when they fall due, how they are
 * cleared and how free hours are found. ScheduleEvent stores an entry in the calendar table and in
 * the sorted future list; once its date is reached, the entry moves to the past list and listeners
 * get an event. Tests place the clock at a known date and script the random draws, so results can
 * be compared exactly. Entries are compared as shared pointers, so equality means the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/time/clock_fixture.h"
#include "core/time/schedule_manager.h"
#include "data/store/calendar.h"
#include "engine/core/random.h"

using core::CalendarDate;
using core::CalendarDatePtr;
using core::CalendarDateType;
using core::DayOfWeek;
using core::GameDate;
using core::ScheduleManager;
using core::SeasonCalendarsGeneratedEvent;

namespace {

using Type = CalendarDateType;

// Each call makes a new object, so two entries with equal date and type still differ when their
// pointers are compared.
CalendarDatePtr entry(const GameDate& date, Type type = Type::CEO_RANDOM_MAIL) {
    return std::make_shared<CalendarDate>(date, type);
}

class CalendarTest : public ClockTest {
  protected:
    void SetUp() override {
        ClockTest::SetUp();
        clock = startClock();
        placeAt(*clock, GameDate(2018, 5, 16, 14, 0));  // a Wednesday
    }
    // Reads the table and not the clock's lists, so a test can see whether the two agree.
    size_t rows() const { return DB::DAO::Calendar->count(); }

    ScheduleManager* clock = nullptr;
};

TEST_F(CalendarTest, EntryDatedNowFallsDueInsideTheCall) {
    auto now = entry(clock->CurrentDate());
    // No tick is needed: a date equal to the clock's is due at once, and listeners have their
    // event before the call returns.
    clock->ScheduleEvent(now);
    ASSERT_EQ(journal.calendars.size(), 1u);
    EXPECT_EQ(journal.calendars[0]->calendarDates, std::vector<CalendarDatePtr>{now});
    EXPECT_EQ(clock->PastCalendars, std::vector<CalendarDatePtr>{now});
    EXPECT_TRUE(clock->FutureCalendars.empty());
    EXPECT_EQ(rows(), 1u);  // rows stay after an entry falls due
    EXPECT_EQ(clock->lastCalendarEvent()->calendarDates.size(), 1u);
}

TEST_F(CalendarTest, PastDatesAreRefusedWithTheirLogLine) {
    engine::LogCapture log;
    // One minute back gives 13:59. A refused entry leaves only the log line: no row, no list entry
    // and no event.
    clock->ScheduleEvent(entry(clock->CurrentDate().addMinutes(-1), Type::CEO_TEAM_DINNER));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "Tried to schedule on a date previous or equal than current one. "
                             "Current: 16/05/2018 14:00:00 attempt: 16/05/2018 13:59:00 type "
                             "CEO_TEAM_DINNER"));
    EXPECT_EQ(rows(), 0u);
    EXPECT_TRUE(clock->FutureCalendars.empty());
    EXPECT_TRUE(clock->PastCalendars.empty());
    EXPECT_TRUE(journal.calendars.empty());

    clock->ScheduleEvent(entry(GameDate(2018, 6, 1, 9, 5), Type::NEXT_HISTORY_MATCH));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "Scheduled calendar event of type : NEXT_HISTORY_MATCH for: "
                             "01/06/2018 09:05:00"));
}

TEST_F(CalendarTest, EntriesOfOneStepFallDueTogetherInDateOrder) {
    placeAt(*clock, GameDate(2018, 5, 16, 21, 55));
    auto later = entry(GameDate(2018, 5, 16, 22, 3));
    auto dinner = entry(GameDate(2018, 5, 16, 22, 0), Type::CEO_TEAM_DINNER);
    auto tomorrow = entry(GameDate(2018, 5, 17, 7, 0), Type::CEO_TEAM_BREAKFAST);
    // The entries go in out of order; the future list sorts them by date.
    clock->ScheduleEvent(later);
    clock->ScheduleEvent(tomorrow);
    clock->ScheduleEvent(dinner);
    EXPECT_EQ(clock->FutureCalendars, (std::vector<CalendarDatePtr>{dinner, later, tomorrow}));

    clock->TickTimeInMinutes = 10;
    // One step of 10 minutes goes from 21:55 to 22:05 and passes both 22:00 and 22:03. The two
    // arrive in a single event, earliest first, while tomorrow's entry stays in the future list.
    clock->AdvanceTick();
    ASSERT_EQ(journal.calendars.size(), 1u);
    EXPECT_EQ(journal.calendars[0]->calendarDates, (std::vector<CalendarDatePtr>{dinner, later}));
    EXPECT_EQ(clock->FutureCalendars, std::vector<CalendarDatePtr>{tomorrow});
    EXPECT_TRUE(clock->IsEventTypeScheduled(Type::CEO_TEAM_BREAKFAST));
    EXPECT_FALSE(clock->IsEventTypeScheduled(Type::CEO_TEAM_DINNER));
}

TEST_F(CalendarTest, ClearingATypeEmptiesBothListsAndTheTable) {
    // Moving the clock to a date before scheduling on it makes three entries fall due at once. The
    // fourth, on the 16th at 22:00, is still ahead of the clock on the 15th at 23:00. That gives
    // three past entries but four rows.
    placeAt(*clock, GameDate(2018, 5, 14, 23, 0));
    clock->ScheduleEvent(entry(GameDate(2018, 5, 14, 23, 0), Type::CEO_TEAM_DINNER));
    clock->ScheduleEvent(entry(GameDate(2018, 5, 14, 23, 0), Type::CEO_RANDOM_MAIL));
    placeAt(*clock, GameDate(2018, 5, 15, 23, 0));
    clock->ScheduleEvent(entry(GameDate(2018, 5, 15, 23, 0), Type::CEO_TEAM_DINNER));
    clock->ScheduleEvent(entry(GameDate(2018, 5, 16, 22, 0), Type::CEO_TEAM_DINNER));
    ASSERT_EQ(clock->PastCalendars.size(), 3u);
    ASSERT_EQ(rows(), 4u);

    // Takes out two past dinners and the future one together with their rows, which leaves the
    // mail.
    clock->ClearAllEventsOfType(Type::CEO_TEAM_DINNER);
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(Type::CEO_TEAM_DINNER), 0);
    EXPECT_EQ(clock->GetLastCalendarOfType(Type::CEO_TEAM_DINNER), nullptr);
    EXPECT_EQ(clock->PastCalendars.size(), 1u);
    EXPECT_EQ(rows(), 1u);
    // Reloading from the table shows that the cleared entries do not come back, and that the list
    // is rebuilt and not added to: it still has one entry.
    clock->LoadCalendars();
    EXPECT_EQ(clock->PastCalendars.size(), 1u);
    EXPECT_EQ(clock->PastCalendars[0]->eventType, Type::CEO_RANDOM_MAIL);
}

TEST_F(CalendarTest, ConsumingAndClearingSingleEntries) {
    auto first = entry(GameDate(2018, 5, 16, 14, 0), Type::CEO_SPONSOR_EVENT);
    auto mail = entry(GameDate(2018, 5, 16, 14, 0), Type::CEO_RANDOM_MAIL);
    clock->ScheduleEvent(mail);
    clock->ScheduleEvent(first);
    // Moves the clock from 14:00 to 15:00, so the next entry, dated 15:00, is due as soon as it is
    // scheduled.
    clock->AddHoursHard(1, false);
    auto second = entry(GameDate(2018, 5, 16, 15, 0), Type::CEO_SPONSOR_EVENT);
    clock->ScheduleEvent(second);
    auto future = entry(GameDate(2018, 5, 20, 10, 0), Type::CEO_SPONSOR_EVENT);
    clock->ScheduleEvent(future);

    // The earliest past entry of the kind; the list stays as it is.
    EXPECT_EQ(clock->GetLastCalendarOfType(Type::CEO_SPONSOR_EVENT), first);
    EXPECT_EQ(clock->PastCalendars.size(), 3u);
    EXPECT_EQ(clock->GetFutureCalendar(Type::CEO_SPONSOR_EVENT), future);

    // Takes out the one matching entry and leaves the later one, although both have the same type.
    clock->ConsumePastCalendar(*first);
    EXPECT_EQ(clock->PastCalendars, (std::vector<CalendarDatePtr>{mail, second}));

    clock->ClearEvent(mail);  // not a future entry: nothing
    EXPECT_EQ(clock->PastCalendars.size(), 2u);
    clock->ClearEvent(future);
    EXPECT_TRUE(clock->FutureCalendars.empty());
    // Four entries were stored; two rows are left, as many as the past list still holds.
    EXPECT_EQ(rows(), 2u);
}

TEST_F(CalendarTest, FreeStartHoursAvoidBusyEntries) {
    struct Case {
        int duration;
        std::vector<int> expected;
    };
    std::vector<CalendarDatePtr> busy{entry(GameDate(2018, 5, 18, 11, 0)),
                                      entry(GameDate(2018, 5, 18, 15, 0))};
    // Start hours run from 11 to 21 and the time frame must end by 22. A busy entry takes two
    // hours, so the ones at 11 and 15 block 11 to 13 and 15 to 17. For three hours, 13 would run
    // to 16 and hit the second entry, and 20 would end at 23, which leaves 17, 18 and 19.
    for (const Case& c : {Case{1, {13, 14, 17, 18, 19, 20, 21}}, Case{3, {17, 18, 19}},
                          Case{2, {13, 17, 18, 19, 20}}}) {
        SCOPED_TRACE(c.duration);
        // Each draw picks the next remaining candidate.
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        // The candidates are the same for each call, so the scripted indexes 0, 1, 2 and so on
        // walk through them in order.
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i)
            scripted->pushInt(i);
        engine::Random::setSource(std::move(scripted));
        std::vector<int> hours;
        for (size_t i = 0; i < c.expected.size(); ++i)
            hours.push_back(ScheduleManager::FindStartHourForTimeFrameInDay(c.duration, busy));
        EXPECT_EQ(hours, c.expected);
    }
    engine::Random::seed(1);

    // Nothing left: the first hour, with a warning.
    std::vector<CalendarDatePtr> full;
    // Six entries of two hours each, at 11, 13 and on to 21, cover the whole range of start hours.
    for (int h = 11; h <= 21; h += 2)
        full.push_back(entry(GameDate(2018, 5, 18, h, 0)));
    engine::LogCapture log;
    EXPECT_EQ(ScheduleManager::FindStartHourForTimeFrameInDay(1, full), 11);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
}

TEST_F(CalendarTest, WeekdayOffsetCountsFromToday) {
    // Today is Wednesday 16 May 2018, 14:00.
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    scripted->pushInt(0);  // Monday's hour: the first candidate, 11
    scripted->pushInt(0);  // Sunday's hour: 11
    scripted->pushInt(5);  // the one-argument form draws Friday
    scripted->pushInt(1);  // then hour 12
    engine::Random::setSource(std::move(scripted));

    EXPECT_FLOAT_EQ(
        clock->GetAvailableTimeFrameThisWeek(DayOfWeek::Monday, 1),
        ScheduleManager::GetDateToTime(GameDate(2018, 5, 16, 11, 0)));  // offset 0: already past
    // The weekday's place in a week that begins on Monday is added to today's date: Sunday adds 6,
    // so 16 + 6 = 22 May.
    EXPECT_FLOAT_EQ(clock->GetAvailableTimeFrameThisWeek(DayOfWeek::Sunday, 1),
                    ScheduleManager::GetDateToTime(GameDate(2018, 5, 22, 11, 0)));
    // The weekday is drawn first and the hour second, so the order of the script matters. Friday
    // adds 4 and gives 20 May; index 1 is 12:00.
    EXPECT_FLOAT_EQ(clock->GetAvailableTimeFrameThisWeek(1),
                    ScheduleManager::GetDateToTime(GameDate(2018, 5, 20, 12, 0)));
    engine::Random::seed(1);
}

TEST_F(CalendarTest, BusyHoursComeFromTheComingWeeksEntriesOfThatWeekday) {
    // Friday 18 May at 11:00 is busy; Friday 25 May (a week later) does not count.
    clock->ScheduleEvent(entry(GameDate(2018, 5, 18, 11, 0)));
    clock->ScheduleEvent(entry(GameDate(2018, 5, 25, 13, 0)));
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    scripted->pushInt(0);
    engine::Random::setSource(std::move(scripted));
    // The entry at 11:00 blocks 11 and 12, so index 0 is 13:00. Had the one at 13:00 a week later
    // counted as well, the first free hour would be 15:00. Friday adds 4 days to the 16th, hence
    // the 20th.
    EXPECT_FLOAT_EQ(clock->GetAvailableTimeFrameThisWeek(DayOfWeek::Friday, 1),
                    ScheduleManager::GetDateToTime(GameDate(2018, 5, 20, 13, 0)));
    engine::Random::seed(1);
}

TEST_F(CalendarTest, FreeHoursUntilTheNextStop) {
    placeAt(*clock, GameDate(2018, 5, 16, 20, 30));
    // Dinner is at 22:00, which is 1.5 hours after 20:30.
    EXPECT_FLOAT_EQ(clock->GetFreeHoursAvailableUntilDinner(), 1.5f);
    // Without a next match or sponsor event: the hours since the start date.
    EXPECT_FLOAT_EQ(clock->GetFreeHoursAvailableUntilNextMatch(), clock->GetTime() * 24);
    // The nearest of dinner, the match and the sponsor event (none here).
    EXPECT_NEAR(clock->GetFreeHoursAvailableUntilNextStop(), 1.5f, 1e-2);
    placeAt(*clock, GameDate(2018, 5, 16, 23, 0));
    // At 23:00 the answer is -1, not the 23 hours to the next day's dinner, so callers have to
    // expect a negative number.
    EXPECT_FLOAT_EQ(clock->GetFreeHoursAvailableUntilDinner(), -1);
}

TEST_F(CalendarTest, SeasonCalendarsAdviseRenewalsInThirtyDays) {
    // The listener has to be in place before the calendars are generated, or it would miss the
    // event.
    auto* market = listen<SeasonCalendarsGeneratedEvent>();
    clock->GenerateSeasonCalendars();
    auto advise = clock->GetFutureCalendar(Type::PLAYERS_RENEW_ADVISE);
    ASSERT_NE(advise, nullptr);
    // From 16 May, 15 days lead to 31 May and 15 more to 15 June; the time of day stays 14:00.
    EXPECT_EQ(advise->date, GameDate(2018, 6, 15, 14, 0));
    EXPECT_EQ(advise->extraId, "-1");
    EXPECT_EQ(market->count, 1);
}

}  // namespace
