/*
 * Drives the sponsor season planner, its weekly calendar runs and the offer, relation and text
 * helpers on small hand-built tables. A test sets the matches, the clock and any queued random
 * numbers before it calls the DAO, because the planner takes the season's bounds from the first
 * and last match and the remaining share from the clock. Results are read back from the same
 * tables and from the rows the helpers returned, which the calls update in place. Times are days
 * counted from 1 January with the hour as the fraction, so 12.5 is noon on 13 January.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_fixture.h"
#include "data/club/sponsor_state.h"
#include "data/league/fixtures.h"

using core::CalendarDateType;
using core::GameDate;
using core::LocaleManager;
using core::ScheduleManager;

namespace DB {
namespace {

class SponsorsTest : public SponsorClubTest {
  protected:
    // `count` event types of weight 1, followers 10 to 20, start hours 10 to 12.
    static void addTypes(int count) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({std::to_string(i), "10", "20", "1", "10", "12"});
        load(tableSection(
            "Ceo_List_Sponsors_Events",
            {"id", "followers_min", "followers_max", "weight", "start_hour_min", "start_hour_max"},
            rows));
    }

    static CCeo_List_SponsorsPtr addSponsor(int id, int events, float secondary = 0.5f,
                                            const char* unlock = "LeagueBronze",
                                            int objective = 1) {
        auto s = std::make_shared<CCeo_List_Sponsors>();
        s->id = id;
        s->seasson_events = events;
        s->secondary_multiplier = secondary;
        s->unlock_at_league = unlock;
        s->id_objective = objective;
        DAO::Ceo_List_Sponsors->save(s, true);
        return s;
    }

    static CCeo_Sponsor_StatePtr addContract(int sponsor, int main = 1, float relation = 50,
                                             int season = 1) {
        auto c = std::make_shared<CCeo_Sponsor_State>();
        c->id_sponsor = sponsor;
        c->is_main_sponsor = main;
        c->active = 1;
        c->season = season;
        c->team_relation = relation;
        DAO::Ceo_Sponsor_State->save(c, true);
        return c;
    }

    // The saved events of a sponsor as (free day, hour) pairs.
    static std::vector<std::pair<int, int>> plannedDays(int sponsor) {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : *DAO::Ceo_Sponsor_Event->fill())
            if (e->id_sponsor == sponsor) {
                int day = static_cast<int>(std::floor(e->time));
                // The time is a float of days, so the hour is rounded, not cut: 10 / 24 may come
                // back as 9.9999 hours, and a cast alone would give 9.
                out.emplace_back(day, static_cast<int>(std::lround((e->time - day) * 24)));
            }
        return out;
    }

    int scheduledOfType(CalendarDateType type) const {
        return clock->GetEventTypeScheduledAmount(type);
    }
};

TEST_F(SponsorsTest, PlannerSpreadsEventsOverTheFreeDays) {
    struct Case {
        const char* name;
        float firstMatch, lastMatch;
        int events;
        std::vector<int> days;
    };
    const Case cases[] = {
        // 30 free days, 7 events: 30 / 7 = 4.29 gives a step of 4.
        {"step 4", 10, 40, 7, {10, 14, 18, 22, 26, 30, 34}},
        // 10 free days, 4 events: 2.5 goes to the even 2.
        {"half to even", 0, 10, 4, {0, 2, 4, 6}},
        // 3 free days and 5 events: step 1, the last two find no day.
        {"days run out", 0, 3, 5, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left by the previous case would take days and move the season's bounds, so these
        // tables start empty.
        DAO::Ceo_Sponsor_Event->clear();
        DAO::Ceo_Sponsor_State->clear();
        DAO::kyn_league_match_data->clear();
        DAO::Ceo_List_Sponsors->clear();
        // An event type is used once per contract, so there must be at least as many types as the
        // seven events of the largest case.
        addTypes(8);
        addMatch(c.firstMatch);  // at midnight: its day stays free
        addMatch(c.lastMatch);
        setNow(c.firstMatch);
        addSponsor(1, c.events);
        auto contract = addContract(1);
        CCeo_List_SponsorsDAO::GenerateSeasonEvents(contract);
        // The contract keeps the number asked for, not the number placed: the third case stores 5
        // although only three rows find a day.
        EXPECT_EQ(contract->events_created, c.events);
        std::vector<int> days;
        for (auto [day, hour] : plannedDays(1))
            days.push_back(day);
        EXPECT_EQ(days, c.days);
    }
    EXPECT_EQ(CCeo_List_SponsorsDAO::PlanningStep(30, 7), 4);
    EXPECT_EQ(CCeo_List_SponsorsDAO::PlanningStep(10, 4), 2);
    EXPECT_EQ(CCeo_List_SponsorsDAO::PlanningStep(14, 4), 4);  // 3.5 goes to 4
    // 2 / 5 = 0.4 would round to 0 and never advance, so the step is at least one day.
    EXPECT_EQ(CCeo_List_SponsorsDAO::PlanningStep(2, 5), 1);
}

TEST_F(SponsorsTest, BlockedDaysAreSkipped) {
    addTypes(4);
    addMatch(0);
    addMatch(2.5f);  // blocks day 2
    addMatch(6);
    addEvent(4.5f, 0, false, 9);  // another contract's planned event blocks day 4
    // Days 0 to 5 are examined, as the last match's day 6 is outside the range. The match at
    // midnight leaves day 0 free, while the one at 2.5 and the event at 4.5 each take their whole
    // day.
    auto days = CCeo_List_SponsorsDAO::FreeDays({0, 0, 0, 6});
    EXPECT_EQ(days, (std::vector<int>{0, 1, 3, 5}));
}

TEST_F(SponsorsTest, EventsStartOnTheHourWithDrawnFollowers) {
    addTypes(3);
    addMatch(0);
    addMatch(9);
    setNow(0);
    addSponsor(1, 3);
    auto contract = addContract(1);
    // Each event draws its followers before its hour, so the queue has to alternate in that order.
    for (int hour : {10, 11, 12}) {
        random->pushInt(15);  // followers
        random->pushInt(hour);
    }
    CCeo_List_SponsorsDAO::GenerateSeasonEvents(contract);
    auto events = DAO::Ceo_Sponsor_Event->fill();
    ASSERT_EQ(events->size(), 3u);
    const float fractions[] = {0.41667f, 0.45833f, 0.5f};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = (*events)[i];
        EXPECT_NEAR(e->time - std::floor(e->time), fractions[i], 1e-4);
        EXPECT_FLOAT_EQ(e->followers, 15);
        EXPECT_EQ(e->calendar_created, 0);
        EXPECT_EQ(e->id_sponsor, 1);
    }
    // One event per type: the three types each once.
    std::vector<int> types;
    for (const auto& e : *events)
        types.push_back(e->id_event);
    // A type leaves the pool once drawn, so three events over three types use each of them.
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3}));
}

TEST_F(SponsorsTest, EachContractDrawsFromTheWholeTypeList) {
    addTypes(4);
    addMatch(0);
    addMatch(60);
    setNow(0);
    addSponsor(1, 6);
    addSponsor(2, 6);
    addContract(1);
    addContract(2);
    CCeo_List_SponsorsDAO::GenerateAllSeasonEvents();
    auto first = plannedDays(1);
    auto second = plannedDays(2);
    // Six events are asked for, but a contract stops when its four types are used up. The second
    // contract gets four again, so the pool is rebuilt per contract, and drawing leaves the cached
    // type table at four rows.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(second.size(), 4u);
    EXPECT_EQ(DAO::Ceo_List_Sponsors_Events->fill()->size(), 4u);
    // Days the first contract took are no longer free for the second.
    for (auto [day, hour] : second)
        for (auto [used, h] : first)
            EXPECT_NE(day, used);
}

TEST_F(SponsorsTest, EventCountFollowsTheRestOfTheSeason) {
    struct Case {
        const char* name;
        std::vector<float> matches;
        double now;
        int main;
        int seassonEvents;
        int created;
    };
    // The count is events * (last match - now) / (last match - first match). With matches at 20
    // and 110 and now at 11 that is 10 * 99 / 90 = 11, more than the season's own number; 20 days
    // after the end it is 10 * -20 / 40 = -5.
    const Case cases[] = {
        {"before the first match", {20, 110}, 11, 1, 10, 11},
        {"halfway", {0, 40}, 20, 1, 10, 5},
        {"after the last match", {0, 40}, 60, 1, 10, -5},
        {"secondary takes the multiplier", {0, 40}, 0, 0, 5, 2},
        // A season whose first and last match coincide has nothing left to plan.
        {"season of one day", {10}, 5, 1, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DAO::Ceo_Sponsor_Event->clear();
        DAO::Ceo_Sponsor_State->clear();
        DAO::kyn_league_match_data->clear();
        DAO::Ceo_List_Sponsors->clear();
        addTypes(12);
        for (float m : c.matches)
            addMatch(m);
        setNow(c.now);
        addSponsor(1, c.seassonEvents);
        auto contract = addContract(1, c.main);
        CCeo_List_SponsorsDAO::GenerateSeasonEvents(contract);
        EXPECT_EQ(contract->events_created, c.created);
        // A negative count saves no rows, and it has to be raised to 0 before the cast, since -5
        // as size_t would become a huge number.
        EXPECT_EQ(DAO::Ceo_Sponsor_Event->count(), static_cast<size_t>(std::max(c.created, 0)));
    }
}

TEST_F(SponsorsTest, NothingToPlanIsLogged) {
    addTypes(2);
    addMatch(0);
    addMatch(40);
    setNow(60);
    addSponsor(1, 10);
    engine::LogCapture cap;
    CCeo_List_SponsorsDAO::GenerateSeasonEvents(addContract(1));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "***** Can not create events!!! (0,40)"));
}

TEST_F(SponsorsTest, DrawTakesTheFirstCumulativeAtOrAboveTheDraw) {
    const CCeo_List_SponsorsDAO::ProbabilityList table{{4, 0.25f}, {7, 0.75f}, {9, 1.0f}};
    struct Case {
        float draw;
        int id;
    };
    // The bound is inclusive: 0.25 still takes 4 and 0.26 moves on to 7. A draw above the last
    // cumulative value, like an empty list, gives 0, which stands for no type.
    const Case cases[] = {{0, 4}, {0.25f, 4}, {0.26f, 7}, {1, 9}, {1.5f, 0}};
    for (const auto& c : cases) {
        random->pushFloat(c.draw);
        EXPECT_EQ(CCeo_List_SponsorsDAO::GetRandomEventIdFromProbabilityList(table), c.id)
            << c.draw;
    }
    random->pushFloat(0);
    EXPECT_EQ(CCeo_List_SponsorsDAO::GetRandomEventIdFromProbabilityList({}), 0);
}

TEST_F(SponsorsTest, WeekCalendarKeepsOneReminderBeforeTheNextEvent) {
    addMatch(0);
    addMatch(60);
    setNow(10);
    auto later = addEvent(14.5f, 0);
    auto next = addEvent(12.5f, 0);
    CCeo_List_SponsorsDAO::GenerateWeekCalendars();
    // The second run must change nothing: calendar_created marks rows already scheduled, so there
    // are still two entries and one reminder.
    CCeo_List_SponsorsDAO::GenerateWeekCalendars();
    EXPECT_EQ(later->calendar_created, 1);
    EXPECT_EQ(next->calendar_created, 1);
    EXPECT_EQ(scheduledOfType(CalendarDateType::CEO_SPONSOR_EVENT), 2);
    ASSERT_EQ(scheduledOfType(CalendarDateType::CEO_COOKIE_NEXTEVENT), 1);
    auto reminder = clock->GetFutureCalendar(CalendarDateType::CEO_COOKIE_NEXTEVENT);
    // 0.16666667 of a day is 4 hours, which puts the reminder at 08:00 for the event at noon.
    EXPECT_EQ(reminder->date, ScheduleManager::GetTimeToDate(12.5f - 0.16666667f));
    EXPECT_EQ(reminder->extraId, "-1");
    auto entry = clock->GetFutureCalendar(CalendarDateType::CEO_SPONSOR_EVENT);
    EXPECT_EQ(entry->extraId, std::to_string(next->id));
}

TEST_F(SponsorsTest, WeekCalendarReachesTheNextRunAndDeletesRefusedRows) {
    addMatch(0);
    addMatch(90);
    // The run of the night of 22 January; the next one is on 8 February (day 38).
    setNow(21 + 2.0 / 24);
    auto past = addEvent(20.5f, 0, false, 4);
    // The window runs from 02:00 on day 21 to the end of day 38, the day of the next run. So 30.5
    // and 37.5 are scheduled now, while 39.5 is left for a later run.
    auto endOfMonth = addEvent(30.5f, 0);
    auto beforeNextRun = addEvent(37.5f, 0);
    auto afterNextRun = addEvent(39.5f, 0);
    const int pastId = past->id;
    engine::LogCapture log;
    CCeo_List_SponsorsDAO::GenerateWeekCalendars();
    CCeo_List_SponsorsDAO::GenerateWeekCalendars();
    // A row dated before the run can never fire: it goes, with one warning.
    EXPECT_FALSE(DAO::Ceo_Sponsor_Event->getByid(pastId));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Sponsor event " + std::to_string(pastId) + " of sponsor 4 dated " +
                                 ScheduleManager::GetTimeToDate(20.5f).toString() +
                                 " is in the past; deleted"));
    EXPECT_EQ(endOfMonth->calendar_created, 1);
    EXPECT_EQ(beforeNextRun->calendar_created, 1);
    EXPECT_EQ(afterNextRun->calendar_created, 0);
    // From noon of the 15th: to the end of the 22nd.
    EXPECT_FLOAT_EQ(CCeo_List_SponsorsDAO::weekCalendarLookAhead(14.5f), 7.5f);
}

TEST_F(SponsorsTest, LookAheadReachesTheNextWeeklyRun) {
    struct Case {
        const char* name;
        GameDate now;
        GameDate through;  // the end of the next run's day, or a week when that is sooner
    };
    // Runs fall on the 8th, 15th and 22nd, and the window closes at midnight after the next one;
    // from the 22nd it spans the turn of the month. On 6 March the end of the 8th is under three
    // days off, so the full week to 13 March wins.
    const Case cases[] = {
        {"season start", GameDate(2018, 2, 1, 10), GameDate(2018, 2, 9)},
        {"run of the 8th", GameDate(2018, 2, 8, 8), GameDate(2018, 2, 16)},
        {"run of the 22nd over the year end", GameDate(2018, 12, 22, 8), GameDate(2019, 1, 9)},
        {"a week when the next run is sooner", GameDate(2018, 3, 6, 8), GameDate(2018, 3, 13, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float now = ScheduleManager::GetDateToTime(c.now);
        EXPECT_NEAR(CCeo_List_SponsorsDAO::weekCalendarLookAhead(now),
                    ScheduleManager::GetDateToTime(c.through) - now, 1e-4);
    }
}

TEST_F(SponsorsTest, SecondaryContractMidSeasonPlansFromTomorrow) {
    addTypes(4);
    addMatch(0);
    addMatch(40);
    addMatch(11.5f);  // blocks day 11: the first free day is 12
    setNow(10.5);
    addSponsor(1, 10, 0.5f);
    // Marked main, still planned with the secondary share: floor(0.5 * 10) = 5.
    auto contract = addContract(1, 1);
    CCeo_List_SponsorsDAO::GenerateFirstSponsorSecondaryEvents(contract);
    // (40 - 10.5) / 40 of 5 events: 3.
    EXPECT_EQ(contract->events_created, 3);
    // 28 free days (12 to 39) over 3 events: step 9.
    std::vector<int> days;
    for (auto [day, hour] : plannedDays(1))
        days.push_back(day);
    EXPECT_EQ(days, (std::vector<int>{12, 21, 30}));
    // The calendar is filled at once: the event within the week is scheduled.
    auto events = DAO::Ceo_Sponsor_Event->fill();
    ASSERT_EQ(events->size(), 3u);
    // From 10.5 the window reaches 17.5, a full week, so the event on day 12 gets in and the one
    // on day 21 has to wait.
    EXPECT_EQ((*events)[0]->calendar_created, 1);
    EXPECT_EQ((*events)[1]->calendar_created, 0);
    EXPECT_EQ(scheduledOfType(CalendarDateType::CEO_COOKIE_NEXTEVENT), 1);
}

TEST_F(SponsorsTest, LowRelationMail) {
    load(tableSection("Template_KYN_Mails", {"id", "condition_type"}, {{"1", "LOW_RELATION"}}));
    struct Case {
        float before, after;
        bool mail;
    };
    // The relation has to fall from above 30 to below it in one step. Ending at exactly 30 is not
    // low yet, and a start at 30 or 29 sends nothing, which keeps further drops from repeating the
    // mail.
    const Case cases[] = {{31, 29, true}, {31, 30, false}, {30, 20, false}, {29, 10, false}};
    for (const auto& c : cases) {
        CCeo_Sponsor_State state;
        state.team_relation = c.after;
        EXPECT_EQ(CCeo_List_SponsorsDAO::checkSponsorRelation(c.before, state), c.mail)
            << c.before << " -> " << c.after;
    }
}

TEST_F(SponsorsTest, RelationBandOfTheSeasonContract) {
    addContract(1, 1, 30, 2);
    addContract(2, 1, 70, 2);
    addContract(3, 1, 69.9f, 2);
    // Both limits belong to the outer bands: 30 is BAD and 70 is GOOD, with 69.9 still NORMAL. A
    // season without a contract, here 3, also reads NORMAL.
    EXPECT_EQ(CCeo_List_SponsorsDAO::getSponsorRelation(1, 2), SponsorRelationType::BAD);
    EXPECT_EQ(CCeo_List_SponsorsDAO::getSponsorRelation(2, 2), SponsorRelationType::GOOD);
    EXPECT_EQ(CCeo_List_SponsorsDAO::getSponsorRelation(3, 2), SponsorRelationType::NORMAL);
    EXPECT_EQ(CCeo_List_SponsorsDAO::getSponsorRelation(1, 3), SponsorRelationType::NORMAL);
}

TEST_F(SponsorsTest, OffersByDivision) {
    addSponsor(1, 5, 0.5f, "LeagueBronze", 1);
    addSponsor(2, 5, 0.5f, "LeagueDiamond", 2);  // above the club's LeagueGold
    addSponsor(3, 5, 0.5f, "LeagueGold", 2);
    addSponsor(4, 5, 0.5f, "LeagueSilver", 1);
    std::vector<int> ids;
    for (const auto& s : CCeo_List_SponsorsDAO::GetAvailableSponsors(false))
        ids.push_back(s->id);
    // The highest division comes first, and sponsors above the club's own are dropped, so 2 is
    // absent.
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(DAO::Ceo_List_Sponsors->fill()->front()->id, 1);  // the cached list is untouched
    // Sponsors 4 and 1 both have objective 1; the Silver one wins over the Bronze one.
    EXPECT_EQ(CCeo_List_SponsorsDAO::getCandidateSponsorForObjective(1)->id, 4);
    engine::LogCapture cap;
    EXPECT_EQ(CCeo_List_SponsorsDAO::getCandidateSponsorForObjective(4), nullptr);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error, "NO HAY SPONSOR PARA EL IDOBJECTIVE 4"));
    // An empty league falls back to rank 100 after logging an error, while LeagueChallenger ranks
    // 105.
    EXPECT_EQ(CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(DbString("")), 100);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error, "LEAGUE ES NULL OR HEMPTY!"));
    EXPECT_EQ(CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(DbString("LeagueChallenger")), 105);
}

TEST_F(SponsorsTest, RemovalTakesOnlyScheduledEvents) {
    auto contract = addContract(1);
    auto other = addContract(2);
    // The second argument is calendar_created: 0 for an event only planned, 1 for one already in
    // the calendar.
    auto planned = addEvent(30, 0, false, 1);
    addEvent(31, 1, false, 1);
    auto kept = addEvent(32, 1, false, 2);
    CCeo_List_SponsorsDAO::DeleteAllSponsorStatesForSponsor(contract);
    EXPECT_EQ(DAO::Ceo_Sponsor_State->fill()->size(), 1u);
    auto rest = *DAO::Ceo_Sponsor_Event->fill();
    // Of sponsor 1 only the scheduled event at 31 goes. The planned one at 30 stays, as does the
    // scheduled one of sponsor 2, until the call for all contracts removes that too.
    EXPECT_EQ(rest, (std::vector<CCeo_Sponsor_EventPtr>{planned, kept}));
    CCeo_List_SponsorsDAO::DeleteAllSponsorStates();
    EXPECT_EQ(DAO::Ceo_Sponsor_State->count(), 0u);
    EXPECT_EQ(*DAO::Ceo_Sponsor_Event->fill(), (std::vector<CCeo_Sponsor_EventPtr>{planned}));
    (void)other;
}

TEST_F(SponsorsTest, SpritePaths) {
    EXPECT_EQ(CCeo_List_SponsorsDAO::GetSprite(7).path, "Sponsors/Sprite_Sponsor_Pro_07");
    EXPECT_EQ(CCeo_List_SponsorsDAO::GetSprite(10).path, "Sponsors/Sprite_Sponsor_Pro_10");
    CCeo_List_Sponsors_Events type;
    type.id = 7;
    EXPECT_EQ(CCeo_List_Sponsors_EventsDAO::GetEventSprite(type).path, "SponsorEvents/7");
    type.id = 12;
    EXPECT_EQ(CCeo_List_Sponsors_EventsDAO::GetEventSprite(type).path, "SponsorEvents/12");
}

TEST_F(SponsorsTest, ObjectiveMetByPlace) {
    load(tableSection("Ceo_List_Sponsors_Objectives", {"id", "min_pos"},
                      {{"1", "8"}, {"2", "1"}, {"3", "3"}}));
    struct Case {
        int place;
        int objective;  // 0: none
    };
    // Among the objectives whose min_pos is at or beyond the place, the one with the smallest
    // min_pos is met: place 2 is within both 3 and 8 and gets objective 3. Place 9 is beyond the
    // largest limit, 8, so there is none.
    const Case cases[] = {{2, 3}, {1, 2}, {0, 2}, {8, 1}, {9, 0}};
    for (const auto& c : cases) {
        auto row = CCeo_List_Sponsors_ObjectivesDAO::GetObjectiveMetFromLeaguePosition(c.place);
        EXPECT_EQ(row ? row->id : 0, c.objective) << c.place;
    }
    EXPECT_EQ(DAO::Ceo_List_Sponsors_Objectives->fill()->front()->id, 1);
}

TEST_F(SponsorsTest, ChallengeTextsAndEchelons) {
    // The locale table and its flag are static, so the test fills them by hand. The description is
    // looked up under the name's key plus _desc, and [amount] is replaced by amount_required.
    LocaleManager::locale.emplace();
    (*LocaleManager::locale)["ch_kills"] = "Kill [amount]";
    (*LocaleManager::locale)["ch_kills_desc"] = "Get [amount] kills in one match";
    LocaleManager::isInitialized = true;
    load(tableSection(
        "Ceo_List_Sponsor_Challenges", {"id", "name", "amount_required", "team_rival_echelon"},
        {{"1", "ch_kills", "5", "0"}, {"2", "ch_none", "3", "1"}, {"3", "ch_x", "1", "0"}}));
    auto challenge = DAO::Ceo_List_Sponsor_Challenges->getByid(1);
    EXPECT_EQ(CCeo_List_Sponsor_ChallengesDAO::getChallengeName(*challenge), "Kill 5");
    EXPECT_EQ(CCeo_List_Sponsor_ChallengesDAO::getChallengeDesc(*challenge),
              "Get 5 kills in one match");
    auto tierZero = DAO::Ceo_List_Sponsor_Challenges->fillByteam_rival_echelon(0);
    ASSERT_EQ(tierZero.size(), 2u);
    EXPECT_EQ(tierZero[1]->id, 3);
}

}  // namespace
}  // namespace DB
