/*
 * Exercises the weekly happenings of club members: cards are drawn from a deck, pinned on a
 * member's state row with a date, and applied once that date has passed. A test fills the tables
 * first, since the manager reads the deck, moods, relations, matches and unlocked blocks from
 * them. CheckWeeklyEvents then turns cards into pending kinds, and hasToShowTeamMemberEventPopup
 * consumes the ones that are due. The undrawn cards live both in the manager's remainingEvents and
 * in a saved table, and the draw tests compare the two counts. Tables, clock and manager are
 * shared state, so tests that loop over cases rebuild them for each case.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/house/ceo_weekly_events_manager.h"
#include "club/team_state_fixture.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/houses.h"
#include "data/club/member_state.h"
#include "data/club/weekly_events.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/shipped_content.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"

using house::CEOWeeklyEventsManager;
using Kind = CEOWeeklyEventsManager::WeeklyEventType;

namespace {

// The validity test asks about these kinds and no others, so a new kind has to be added here
// before a case can expect it.
const std::vector<std::string> kAllKinds = {"CONFLICT", "GIFT_REQUEST",       "NERVOUS",
                                            "STRESSED", "DEPRESSED",          "BAN",
                                            "INJURY",   "SPECIAL_CHARACTERS", "STRUCTURE_BREAK"};

// Five members of the club at indexes 1 to 5, a clock at day 3.4 and a house drawing `amount`
// cards a week from a deck of the given kinds and copies.
class WeeklyEventsTest : public TeamStateTest {
  protected:
    // Member ids and house indexes differ by ten (id 11 sits at index 1), and member() relies on
    // that offset. The relation of 50 is a neutral start, above the 39 that the validity cases use
    // as a low one.
    void SetUp() override {
        TeamStateTest::SetUp();
        clock = startClockAt(3.4);
        for (int id = 11; id <= 15; ++id)
            addGamer(id, id - 10);
        fillHouse({{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}});
        for (int id = 11; id <= 15; ++id)
            member(id)->setGamerRelationship(50);
        events = CEOWeeklyEventsManager::Instance();
    }

    // Every case of a table starts from a fresh game.
    void freshCase() {
        // SetUp has already run once before the test body, so it must be run again after the
        // reset. It also fetches the clock and the manager anew, so no pointer is carried over
        // from before the reset.
        engine::resetAll();
        SetUp();
    }
    // Both tables go into one load as joined text, with the numbers written as strings. For
    // example, {{"CONFLICT", 3}} with amount 2 gives a deck row CONFLICT/3 and a row for house 1
    // that draws 2 cards a week.
    void loadDeck(const std::vector<std::pair<std::string, int>>& copies, int amount) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& [kind, count] : copies)
            rows.push_back({kind, std::to_string(count)});
        load(tableSection("CEO_List_Weekly_Events", {"id", "amount_in_deck"}, rows) +
             tableSection("Ceo_List_HousesTeams", {"id", "weekly_events_amount"},
                          {{"1", std::to_string(amount)}}));
    }
    static void unlock(const char* block) {
        auto row = std::make_shared<DB::CCeo_HistoryBlocks>();
        row->id_block = block;
        DB::DAO::Ceo_HistoryBlocks->save(row, true);
    }
    house::CEOTeamMember* member(int gamerId) { return team->GetTeamMemberByIndex(gamerId - 10); }
    std::string pending(int gamerId) {
        return member(gamerId)->MyState()->weekly_event_pending.str();
    }
    // Kinds come back in member order and duplicates are kept, so comparing this list with a set
    // made from it shows whether a kind was pinned twice. "NONE" marks a member with nothing
    // pending.
    std::vector<std::string> pendingKinds() {
        std::vector<std::string> kinds;
        for (int id = 11; id <= 15; ++id)
            if (pending(id) != "NONE") kinds.push_back(pending(id));
        return kinds;
    }
    static CEOWeeklyEventsManager::Card card(const std::string& kind) {
        auto c = std::make_shared<DB::CCeo_Remaining_Weekly_Events>();
        c->type = kind;
        return c;
    }
    static size_t savedCards() { return DB::DAO::Ceo_Remaining_Weekly_Events->count(); }
    // A league match of the club at that day, won by the club or not.
    static void addMatch(float day, bool won) {
        // The club is always the first team, and its opponent gets the club's id plus 100, so the
        // winner is one of the two and a match is never a draw.
        int clubId = DB::league_context::clubTeamStateId();
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->idTeam1 = clubId;
        match->idTeam2 = clubId + 100;
        match->date = day;
        match->idTeamWinner = won ? clubId : clubId + 100;
        DB::DAO::kyn_league_match_data->save(match, true);
    }

    core::ScheduleManager* clock = nullptr;
    CEOWeeklyEventsManager* events = nullptr;
};

TEST_F(WeeklyEventsTest, ValidityFollowsTheClubsSituation) {
    struct Case {
        const char* name;
        std::vector<const char*> moods;  // members 11 to 15
        float relation;
        std::vector<const char*> blocks;
        // Number of lost matches to add; each case gets one won match on top of them.
        int lostMatches;
        std::set<std::string> valid;
    };
    // The third and fourth cases sit on either side of the limits: relation 39 with two losses
    // admits STRESSED and DEPRESSED, relation 40 with one loss admits neither. SPECIAL_CHARACTERS
    // is the one kind still valid when all five members are in a special mood.
    const std::vector<Case> cases = {
        {"calm club, nothing unlocked",
         {"Normal", "Normal", "Normal", "Normal", "Normal"},
         50,
         {},
         0,
         {"CONFLICT", "GIFT_REQUEST", "NERVOUS", "SPECIAL_CHARACTERS"}},
        {"every member in a special mood",
         {"Stressed", "Nervous", "Angry", "Depressed", "Stressed"},
         10,
         {},
         3,
         {"SPECIAL_CHARACTERS"}},
        {"low relations, two lost matches, blocks unlocked",
         {"Normal", "Normal", "Normal", "Normal", "Normal"},
         39,
         {"BANS_INJURIES", "STRUCTURE_BREAK"},
         2,
         {"CONFLICT", "GIFT_REQUEST", "NERVOUS", "STRESSED", "DEPRESSED", "BAN", "INJURY",
          "SPECIAL_CHARACTERS", "STRUCTURE_BREAK"}},
        {"one lost match is not enough, relation 40 is not low",
         {"Normal", "Normal", "Normal", "Normal", "Normal"},
         40,
         {},
         1,
         {"CONFLICT", "GIFT_REQUEST", "NERVOUS", "SPECIAL_CHARACTERS"}},
        {"a nervous member rules out another",
         {"Nervous", "Normal", "Normal", "Normal", "Normal"},
         50,
         {},
         0,
         {"CONFLICT", "GIFT_REQUEST", "SPECIAL_CHARACTERS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        for (int i = 0; i < 5; ++i) {
            DB::DAO::Gamer_Data_Ceo->getByid(11 + i)->Mood_State = c.moods[static_cast<size_t>(i)];
            member(11 + i)->setGamerRelationship(c.relation);
        }
        for (const char* block : c.blocks)
            unlock(block);
        // Losses fall on days 3, 2 and 1, all within the week before day 3.4. The win on day 3.2
        // is newer than any of them.
        for (int m = 0; m < c.lostMatches; ++m)
            addMatch(3.0f - static_cast<float>(m), false);
        addMatch(3.2f, true);
        std::set<std::string> valid;
        for (const std::string& kind : kAllKinds)
            if (events->isValidCandidate(card(kind))) valid.insert(kind);
        EXPECT_EQ(valid, c.valid);
    }
}

TEST_F(WeeklyEventsTest, MatchesOlderThanAWeekDoNotCount) {
    // The clock stands at 3.4, so only the loss on day 3 is recent and a single loss is not
    // enough. The loss on day 2 makes it two within the week and turns the answer to true.
    addMatch(3.0f, false);
    addMatch(-4.0f, false);  // 7.4 days ago
    EXPECT_FALSE(CEOWeeklyEventsManager::areLastMatchesLost());
    addMatch(2.0f, false);
    EXPECT_TRUE(CEOWeeklyEventsManager::areLastMatchesLost());
}

TEST_F(WeeklyEventsTest, TheDrawTakesDistinctValidKindsAndKeepsTheRestInTheDeck) {
    // INJURY is locked, so it stays in the deck however often it comes up.
    loadDeck({{"INJURY", 6}, {"CONFLICT", 3}, {"GIFT_REQUEST", 3}}, 2);
    // Three weeks of two cards need exactly the three CONFLICT and three GIFT_REQUEST cards in the
    // deck. Pending kinds are cleared at the start of each week, or last week's would be counted
    // again.
    for (int week = 0; week < 3; ++week) {
        SCOPED_TRACE(week);
        for (int id = 11; id <= 15; ++id)
            member(id)->MyState()->weekly_event_pending = "NONE";
        events->CheckWeeklyEvents();
        std::vector<std::string> kinds = pendingKinds();
        std::set<std::string> distinct(kinds.begin(), kinds.end());
        EXPECT_EQ(distinct, (std::set<std::string>{"CONFLICT", "GIFT_REQUEST"}));
        EXPECT_EQ(kinds.size(), 2u);
        // The saved table holds exactly the cards still to draw.
        ASSERT_TRUE(events->remainingEvents);
        EXPECT_EQ(savedCards(), events->remainingEvents->size());
        // The deck starts with 6 + 3 + 3 = 12 cards and two are drawn, leaving 10. INJURY cards
        // that came up and were passed over must therefore be back in the deck.
        if (week == 0) {
            EXPECT_EQ(events->remainingEvents->size(), 10u);
        }
    }
}

TEST_F(WeeklyEventsTest, TheSavedDeckIsTakenUpOnTheFirstDraw) {
    loadDeck({{"CONFLICT", 1}}, 1);
    // The saved cards differ from the catalogue on purpose: the catalogue offers only CONFLICT, so
    // a pending GIFT_REQUEST proves that the saved deck was used and no fresh one was made. INJURY
    // is locked and stays behind as the last card.
    for (const char* kind : {"INJURY", "GIFT_REQUEST"})
        DB::DAO::Ceo_Remaining_Weekly_Events->save(card(kind), true);
    events->CheckWeeklyEvents();
    EXPECT_EQ(pendingKinds(), std::vector<std::string>{"GIFT_REQUEST"});
    ASSERT_TRUE(events->remainingEvents);
    ASSERT_EQ(events->remainingEvents->size(), 1u);
    EXPECT_EQ((*events->remainingEvents)[0]->type.str(), "INJURY");
    EXPECT_EQ(savedCards(), 1u);
}

TEST_F(WeeklyEventsTest, ADrawThatCannotBeFilledEnds) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> deck;
        size_t leastPending, mostPending;
    };
    const std::vector<Case> cases = {
        // One valid kind for three draws: one start-over, then the week keeps what it drew
        // (a conflict from each pass at most).
        {"too few valid kinds", {{"CONFLICT", 4}, {"BAN", 20}}, 1, 2},
        // Nothing in the deck's table: a fresh deck is empty too.
        {"empty deck", {{"CONFLICT", 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadDeck(c.deck, 3);
        // That this call returns at all is part of the test. Three cards are asked for, but BAN is
        // locked and the second deck is empty, so a draw that insisted on its full amount would
        // never finish.
        events->CheckWeeklyEvents();
        EXPECT_GE(pendingKinds().size(), c.leastPending);
        EXPECT_LE(pendingKinds().size(), c.mostPending);
        ASSERT_TRUE(events->remainingEvents);
        EXPECT_EQ(savedCards(), events->remainingEvents->size());
    }
}

TEST_F(WeeklyEventsTest, AHappeningIsPinnedAtAnAfternoonOfTheComingDays) {
    // The two values are queued before the call and are used in this order. Day 3.4 plus 2.9 is
    // 6.3, which lies in day 6, and hour 12 is half a day, hence the expected date of 6.5.
    random->pushFloat(2.9f);   // days ahead
    random->pushFloat(12.0f);  // hour
    // Member 12 is the only one not in a special mood; his pinned ban is replaced.
    for (int id : {11, 13, 14, 15})
        DB::DAO::Gamer_Data_Ceo->getByid(id)->Mood_State = "Angry";
    member(12)->MyState()->weekly_event_pending = "BAN";
    events->setMemberWeeklyEventPending(Kind::NERVOUS);

    EXPECT_EQ(pending(12), "NERVOUS");
    EXPECT_NEAR(member(12)->MyState()->weekly_event_date, 6.5f, 1e-4);
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT),
              1);
    // The calendar entry must carry the same moment as the member's row. The tolerance is wider
    // here because the value has been through a calendar date and back.
    auto entry = clock->GetFutureCalendar(core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT);
    ASSERT_TRUE(entry);
    EXPECT_NEAR(core::ScheduleManager::GetDateToTime(entry->date), 6.5f, 1e-3);
    EXPECT_EQ(entry->extraId, "-1");
}

TEST_F(WeeklyEventsTest, AnEmptyPoolPinsNothing) {
    for (int id = 11; id <= 15; ++id)
        DB::DAO::Gamer_Data_Ceo->getByid(id)->Mood_State = "Stressed";
    // With nobody eligible the call must leave the calendar alone too, or an entry would come due
    // with no member's happening behind it.
    events->setMemberWeeklyEventPending(Kind::CONFLICT);
    EXPECT_TRUE(pendingKinds().empty());
    EXPECT_FALSE(clock->IsEventTypeScheduled(core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT));
}

TEST_F(WeeklyEventsTest, DueHappeningsAreAppliedOnePerCallLowestIndexFirst) {
    auto pin = [&](int id, const char* kind, float date) {
        member(id)->MyState()->weekly_event_pending = kind;
        member(id)->MyState()->weekly_event_date = date;
    };
    // At day 3.4 both 14 and 12 are due, and 14 has been due for longer. Member 12 still goes
    // first, because the order follows the house index and not the date.
    pin(14, "SPECIAL_CHARACTERS", 2.0f);  // a kind with no member effect
    pin(12, "SPECIAL_CHARACTERS", 3.0f);
    pin(13, "SPECIAL_CHARACTERS", 9.0f);  // not due yet

    EXPECT_EQ(events->getMemberCurrentEvent(), member(12));
    EXPECT_TRUE(events->isMemberWeeklyEventTime());
    // The call returns false and yet clears member 12's pin and date, so its result does not tell
    // whether a happening was consumed. The two queries before it change nothing.
    EXPECT_FALSE(events->hasToShowTeamMemberEventPopup());
    EXPECT_EQ(pending(12), "NONE");
    EXPECT_EQ(member(12)->MyState()->weekly_event_date, 0.0f);
    EXPECT_EQ(pending(14), "SPECIAL_CHARACTERS");

    events->hasToShowTeamMemberEventPopup();
    EXPECT_EQ(pending(14), "NONE");
    EXPECT_EQ(pending(13), "SPECIAL_CHARACTERS");
    EXPECT_FALSE(events->isMemberWeeklyEventTime());
    events->hasToShowTeamMemberEventPopup();
    EXPECT_EQ(pending(13), "SPECIAL_CHARACTERS");
}

// Runs on the shipped tables instead of rows from loadDeck, so a change to the deck or house data
// has to be matched in the numbers below.
class ShippedWeeklyDeck : public ShippedContent<ClubStateTest> {};

TEST_F(ShippedWeeklyDeck, AFreshDeckHoldsTheDataCopiesOfEveryKind) {
    auto* events = CEOWeeklyEventsManager::Instance();
    events->generateEventsDeck();
    ASSERT_TRUE(events->remainingEvents);
    std::map<std::string, int> copies;
    for (const auto& c : *events->remainingEvents)
        ++copies[c->type.str()];
    EXPECT_EQ(copies, (std::map<std::string, int>{{"CONFLICT", 3},
                                                  {"GIFT_REQUEST", 3},
                                                  {"NERVOUS", 2},
                                                  {"STRESSED", 2},
                                                  {"DEPRESSED", 1},
                                                  {"BAN", 1},
                                                  {"INJURY", 1},
                                                  {"SPECIAL_CHARACTERS", 4},
                                                  {"STRUCTURE_BREAK", 2}}));
    // Generating the deck also saves it, before any draw: 3 + 3 + 2 + 2 + 1 + 1 + 1 + 4 + 2 = 19
    // cards.
    EXPECT_EQ(DB::DAO::Ceo_Remaining_Weekly_Events->count(), 19u);
    std::vector<int> perHouse;
    // House levels count from zero, so the five houses are levels 0 to 4.
    for (int level = 0; level < 5; ++level)
        perHouse.push_back(
            DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(level)->weekly_events_amount);
    EXPECT_EQ(perHouse, (std::vector<int>{1, 2, 2, 3, 3}));
}

}  // namespace
