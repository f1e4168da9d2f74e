/*
 * Checks how sponsor events are picked by time, as the last, next or current one or as those of a
 * monthly window, and how the clock counts free hours up to them. Times are in days, with the time
 * of day as the fraction. The picking rules sit in one table of cases, and each case fills the
 * event and match tables anew, sets the clock and compares the rows found.
 */
#include <gtest/gtest.h>

#include "core/data_manager/game_mode_data_manager.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_fixture.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"

using core::GameDate;
using core::ScheduleManager;

namespace DB {
namespace {

using SponsorEventsTest = SponsorClubTest;

// Puts a calendar date on the same scale as event times, for cases that depend on the length of
// months.
float timeOf(int year, int month, int day, int hour, int minute = 0) {
    return ScheduleManager::GetDateToTime(GameDate(year, month, day, hour, minute));
}

enum class Query { Last, Next, Current, Monthly };

// The defaults describe an ordinary open event. With created at 0 it is only planned, and the next
// and current queries pass over it.
struct Ev {
    float time;
    int created = 1;
    bool processed = false;
};

struct QueryCase {
    const char* name;
    Query query;
    std::vector<Ev> events;
    std::vector<float> matches;
    double now;
    std::vector<int> expected;  // indices into events
    // Used by the monthly query alone. Its window is two calendar months with both ends included:
    // from 15 January 10:00 it reaches 15 March 10:00. From 31 December 2018 it is cut to 28
    // February 2019, as that month has no 31st.
    GameDate monthlyFrom{};
};

TEST_F(SponsorEventsTest, TimeQueries) {
    // The next-event cases depend on the order of the rows. A match within a day after an event
    // rejects it, and that also drops the candidate found so far. With 50.5 listed before 45.5 and
    // a match at 45.9, 50.5 is held first, then 45.5 is earlier but rejected, and nothing is left.
    // With the order reversed, 45.5 is rejected first and 50.5 is taken afterwards.
    const QueryCase cases[] = {
        {"last is the latest past", Query::Last, {{10.5f}, {30.5f}, {20.5f}}, {}, 31.0, {1}},
        {"last needs time before now", Query::Last, {{31.0f}}, {}, 31.0, {}},
        {"of equal last times the first listed",
         Query::Last,
         {{20.5f}, {30.5f}, {30.5f}},
         {},
         31.0,
         {1}},
        {"next needs time after now", Query::Next, {{31.0f}}, {}, 31.0, {}},
        {"an event at now is current", Query::Current, {{31.0f}}, {}, 31.0, {0}},
        {"current is the latest due", Query::Current, {{40.25f}, {40.75f}}, {}, 41.0, {1}},
        {"processed events are not current",
         Query::Current,
         {{40.25f}, {40.75f, 1, true}},
         {},
         41.0,
         {0}},
        {"next is the earliest future", Query::Next, {{50.5f}, {45.5f}}, {}, 40.0, {1}},
        {"a rejection discards earlier candidates",
         Query::Next,
         {{50.5f}, {45.5f}},
         {45.9f},
         40.0,
         {}},
        {"after a rejection a later listed event wins",
         Query::Next,
         {{45.5f}, {50.5f}},
         {45.9f},
         40.0,
         {1}},
        {"a match more than a day after does not reject",
         Query::Next,
         {{45.5f}},
         {46.6f},
         40.0,
         {0}},
        {"planned events are invisible", Query::Next, {{45.5f, 0}}, {}, 40.0, {}},
        {"planned events are not due", Query::Current, {{39.5f, 0}}, {}, 40.0, {}},
        {"window ends included, a minute later excluded",
         Query::Monthly,
         {{timeOf(2018, 3, 15, 10)}, {timeOf(2018, 3, 15, 10, 1)}, {timeOf(2018, 1, 15, 10)}},
         {},
         0.0,
         {0, 2},
         GameDate(2018, 1, 15, 10)},
        {"31 December ends at the end of February",
         Query::Monthly,
         {{timeOf(2019, 2, 28, 10)}, {timeOf(2019, 3, 1, 9)}},
         {},
         0.0,
         {0},
         GameDate(2018, 12, 31, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test body, so rows left from the case before would change the
        // answer.
        DAO::Ceo_Sponsor_Event->clear();
        DAO::kyn_league_match_data->clear();
        std::vector<CCeo_Sponsor_EventPtr> rows;
        for (const auto& e : c.events)
            rows.push_back(addEvent(e.time, e.created, e.processed));
        for (float m : c.matches)
            addMatch(m);
        setNow(c.now);
        std::vector<CCeo_Sponsor_EventPtr> got;
        switch (c.query) {
            case Query::Last:
                if (auto r = CCeo_Sponsor_EventDAO::GetLastEvent()) got.push_back(r);
                break;
            case Query::Next:
                if (auto r = CCeo_Sponsor_EventDAO::GetNextEvent()) got.push_back(r);
                break;
            case Query::Current:
                if (auto r = CCeo_Sponsor_EventDAO::getCurrentEvent()) got.push_back(r);
                // The yes-or-no query has to agree with the lookup in each of these cases.
                EXPECT_EQ(CCeo_Sponsor_EventDAO::isSponsorEventRightNow(), !c.expected.empty());
                break;
            case Query::Monthly:
                got = CCeo_Sponsor_EventDAO::GetMonthlyEvents(c.monthlyFrom);
                break;
        }
        std::vector<CCeo_Sponsor_EventPtr> want;
        for (int i : c.expected)
            want.push_back(rows[static_cast<size_t>(i)]);
        // Order counts too: the monthly query returns rows as listed, so event 0 in March comes
        // before event 2 in January.
        EXPECT_EQ(got, want);
    }
}

// The event at 45.5 lies ahead of day 40 and would be next, but with the league finished there is
// no current one and the result is null.
TEST_F(SponsorEventsTest, NoNextEventWithoutACurrentLeague) {
    DAO::kyn_league_data->getByid(1)->finished = true;
    addEvent(45.5f);
    setNow(40);
    EXPECT_EQ(CCeo_Sponsor_EventDAO::GetNextEvent(), nullptr);
}

TEST_F(SponsorEventsTest, TheClockCountsFreeHoursUntilTheNextEvent) {
    addMatch(0);
    addMatch(60);
    addEvent(12.5f);
    setNow(10);
    // The event is 2.5 days ahead, and 2.5 x 24 = 60 hours. The match placed at day 60 has nothing
    // to do with this number.
    EXPECT_FLOAT_EQ(clock->GetFreeHoursAvailableUntilNextSponsorEvent(), 60);
}

TEST_F(SponsorEventsTest, ANearSponsorEventIsTheClocksNextStop) {
    addMatch(0);
    addMatch(60);
    addEvent(10.025f);
    setNow(10);
    // The first match is played; the next one is fifty days away.
    for (const auto& match : *DAO::kyn_league_match_data->fill())
        if (match->date == 0) match->idTeamWinner = 1;
    EXPECT_NEAR(clock->GetFreeHoursAvailableUntilNextMatch(), 50 * 24, 1e-2);
    EXPECT_NEAR(clock->GetFreeHoursAvailableUntilNextSponsorEvent(), 0.6f, 1e-2);
    // The next stop is the nearer of the two: 1200 hours to the match against 0.025 x 24 = 0.6 to
    // the event. The tolerance absorbs the rounding of day fractions held as floats.
    EXPECT_NEAR(clock->GetFreeHoursAvailableUntilNextStop(), 0.6f, 1e-2);
}

// The rows cover a planned, a processed and an open event, since clearing must spare none of them.
TEST_F(SponsorEventsTest, ClearDeletesEveryRow) {
    addEvent(10, 0);
    addEvent(20, 1, true);
    addEvent(30, 1);
    CCeo_Sponsor_EventDAO::clearAllSponsorEvents();
    EXPECT_EQ(DAO::Ceo_Sponsor_Event->count(), 0u);
}

}  // namespace
}  // namespace DB
