/*
 * Takes a club through the yearly cycle (season time lapse, pre-season hub, skipped days, league
 * start, pre-season start and league end) and checks the state reached, the clock, the booked
 * money and the open screens. A flow test loads its tables and sheet values first, then calls
 * startFlow, and only then sets the season flag and sends events to the controller; the clock and
 * controller pointers are null before startFlow. Tests that load a club for several cases call
 * freshCase before each one, so that no case inherits rows or screens from the last. Dates matter
 * throughout, because the clock counts in days and the table rows hold such day numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/time/game_date.h"
#include "club/flow/ceo_state_season_time_lapse.h"
#include "club/flow/season_cycle_fixture.h"
#include "club/game_mode_ceo.h"
#include "core/events/time_events.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/finances.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/store/save_game_data.h"

using club::CEOState_GameOver;

using club::CEOPreseasonSkipDayEvent;
using club::CEOShowStartPreseasonEvent;
using club::CEOShowStartSeasonEvent;
using club::CEOState_PreseasonSkipDay;
using club::CEOState_PreSeasonStart;
using club::CEOState_SeasonStart;

using club::CEOShowTimeLapseSeasonEvent;
using club::CEOState_IdleInterSeason;
using club::CEOState_SeasonEnd;
using club::CEOState_SeasontimeLapse;
using club::GameMode_CEO;

using namespace club;
using core::GameDate;

namespace {

// Gives the clock's number for a date: whole days since 1 January 2018, 00:00, with the hour as a
// fraction. 9:00 on 21 May 2018 is 140 days and 9/24, so 140.375.
float timeOf(const GameDate& date) {
    return core::ScheduleManager::GetDateToTime(date);
}

class SeasonCycleTest : public SeasonCycleFixture<ClubTeamTest> {
  protected:
    // Builds one gamer per entry, in order. Positions start at 1 and ids at 101, so {2, 1} gives
    // gamer 101 with two years and gamer 102 with one.
    static std::vector<Gamer> lineUp(const std::vector<int>& years) {
        std::vector<Gamer> gamers;
        int position = 1;
        for (int y : years) {
            gamers.push_back({100 + position, kClub, position});
            gamers.back().years = y;
            ++position;
        }
        return gamers;
    }
};

// --- The season time-lapse ---

std::string seasonEndCalendar() {
    // The season ends on a Monday, 20 weeks after the first Monday of the half-year. The
    // time-lapse tests share this row, so a change here moves the expected dates of both.
    return tableSection("KYN_Calendar",
                        {"id", "league_type", "day_of_week", "week_amount", "starting_week"},
                        {{"1", "SeasonEnd", "Monday", "1", "20"}});
}

TEST_F(SeasonCycleTest, TheSeasonEndIsTheCalendarWeekdayPlusItsWeeksFromTheHalfYear) {
    load(seasonEndCalendar());
    struct Case {
        const char* name;
        GameDate now;
        GameDate end;
    };
    for (const Case& c : {
             // 1 January 2018 is a Monday: 20 weeks on.
             Case{"spring", GameDate(2018, 3, 10), GameDate(2018, 5, 21, 9)},
             // 1 July 2018 is a Sunday: the first Monday is the 2nd.
             Case{"from July", GameDate(2018, 8, 1, 15), GameDate(2018, 11, 19, 9)},
         }) {
        SCOPED_TRACE(c.name);
        // Only the half-year of the current date picks the starting point: 10 March counts from
        // January and 1 August from July, each adding 140 days to its first Monday.
        auto end = CEOState_SeasontimeLapse::seasonEndTime(timeOf(c.now));
        ASSERT_TRUE(end);
        EXPECT_FLOAT_EQ(*end, timeOf(c.end));
    }
    // Pins the absolute number, since the comparisons in the loop convert both sides with the same
    // function and would not notice a shifted origin.
    EXPECT_FLOAT_EQ(timeOf(GameDate(2018, 5, 21, 9)), 140.375f);
}

TEST_F(SeasonCycleTest, TheTimeLapseDecidesTheDueMatchesWithTheClubsLostThenJumpsForwardOnly) {
    struct Case {
        const char* name;
        GameDate now;
        GameDate after;
        // Whether the matches on days 100 and 101 get a winner. From 10 March, day 68, both lie
        // ahead and before the end at 140.375. In the other two cases the clock has passed them
        // and they stay undecided. Day 150 lies after the end in every case.
        bool decided;
    };
    const std::vector<Case> cases = {
        {"most of a season ahead", GameDate(2018, 3, 10), GameDate(2018, 5, 21, 9), true},
        {"under an hour ahead", GameDate(2018, 5, 21, 8, 15), GameDate(2018, 5, 21, 9), false},
        // A target behind the clock would replay the days in between.
        {"already past", GameDate(2018, 5, 25, 12), GameDate(2018, 5, 25, 12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadClub(lineUp({2, 2, 2, 2, 2}),
                 seasonEndCalendar() +
                     tableSection("kyn_league_data", {"id", "type", "edition"},
                                  {{"1", "LeagueBronze", "1"}}) +
                     tableSection("kyn_league_match_data",
                                  {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                                  {{"1", "1", "7", "8", "0", "100"},
                                   {"2", "1", "8", "7", "0", "101"},
                                   {"3", "1", "7", "8", "0", "150"}}));
        // Marks the time lapse as pending. It has to be back at 0 afterwards in all three cases,
        // including the one where the clock does not move.
        sheet("ceo_pending_end_season_timelapse")->Value = 1;
        startFlow(c.now);
        send(std::make_shared<CEOShowTimeLapseSeasonEvent>());
        ASSERT_EQ(current(), CEOState_SeasontimeLapse::Name);
        ASSERT_EQ(screens->seasonLapses.size(), 1u);
        EXPECT_FLOAT_EQ(screens->seasonLapses[0].duration, 5.0f);
        // Gives up after 200 frames, so a state that never ends fails the next check instead of
        // hanging the test.
        runWhileIn(CEOState_SeasontimeLapse::Name);

        EXPECT_NE(current(), CEOState_SeasontimeLapse::Name);
        EXPECT_EQ(clock->CurrentDate(), c.after);
        EXPECT_EQ(sheet("ceo_pending_end_season_timelapse")->Value, 0);
        auto& matches = *DB::DAO::kyn_league_match_data;
        // Team 8 wins both due matches although it is listed second in one and first in the other,
        // so the loser is chosen by club and not by column.
        EXPECT_EQ(matches.getByid(1)->idTeamWinner, c.decided ? 8 : 0);
        EXPECT_EQ(matches.getByid(2)->idTeamWinner, c.decided ? 8 : 0);
        EXPECT_EQ(matches.getByid(3)->idTeamWinner, 0);
    }
}

// --- The start of a season from the pre-season hub ---

TEST_F(SeasonCycleTest, TheSeasonStartsAtThePreSeasonsEndAfterAWarningWhenTooFewGamersStay) {
    struct Case {
        const char* name;
        std::vector<int> years;
        // The warning is due when fewer than five gamers have more than one year left. Six gamers
        // with two in their last year leave four, which warns; six with one leave five, which does
        // not.
        bool warns;
    };
    const std::vector<Case> cases = {
        {"five, none in the last year", {2, 2, 3, 2, 4}, false},
        {"five, one in the last year", {2, 2, 1, 2, 2}, true},
        {"six, two in the last year", {2, 1, 2, 1, 2, 3}, true},
        {"six, one in the last year", {2, 1, 2, 2, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadClub(lineUp(c.years),
                 tableSection("kyn_pre_season_data", {"id", "edition", "start_date", "end_date"},
                              {{"1", "1", "14", "27"}}));
        // Equal to the edition of the pre-season row loaded above.
        sheet("ceo_current_season")->Value = 1;
        // The pre-season ends at day 27, 00:00 on 28 January.
        startFlow(GameDate(2018, 1, 28, 10));
        // With the season inactive, the end of a task leads to the pre-season hub instead of the
        // normal one.
        data->setSeasonActive(false);
        send(std::make_shared<core::StopTaskEvent>());
        ASSERT_EQ(current(), CEOState_IdleInterSeason::Name);

        // The event is sent by hand. The clock already stands at 27.4, past the pre-season's end
        // at 27, so this new day is the one that starts the season.
        core::GameMode_EventManager::TriggerEvent(core::TimeNewDayEvent(clock->CurrentDate()));
        EXPECT_EQ(screens->alerts.empty(), !c.warns);
        // When a warning is shown the season must still be inactive here: it starts only once the
        // alert is answered.
        EXPECT_EQ(data->isSeasonActive(), !c.warns);
        if (c.warns) {
            EXPECT_EQ(screens->alerts[0],
                      core::LocaleManager::getLiteral("_ceo_not_enough_gamers_season_title") + "|" +
                          core::LocaleManager::getLiteral("_ceo_not_enough_gamers_season_desc"));
            // Confirms the alert. From here the warned cases must end just like the others, with
            // the season active and the cinematics scene loading.
            screens->answers[0](true);
        }
        EXPECT_TRUE(data->isSeasonActive());
        EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
    }
}

TEST_F(SeasonCycleTest, BeforeThePreSeasonsEndANewDayStartsNothing) {
    loadClub(lineUp({2, 2, 2, 2, 2}),
             tableSection("kyn_pre_season_data", {"id", "edition", "start_date", "end_date"},
                          {{"1", "1", "14", "27"}}));
    sheet("ceo_current_season")->Value = 1;
    // 10:00 on 27 January is about 26.4 on the clock, still short of the end at 27.
    startFlow(GameDate(2018, 1, 27, 10));
    data->setSeasonActive(false);
    send(std::make_shared<core::StopTaskEvent>());
    core::GameMode_EventManager::TriggerEvent(core::TimeNewDayEvent(clock->CurrentDate()));
    EXPECT_FALSE(data->isSeasonActive());
    EXPECT_NE(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
}

TEST_F(SeasonCycleTest, ThePreSeasonHubWithTheGameLostGoesStraightToTheGameOver) {
    loadClub(lineUp({2, 2, 2, 2, 2}));
    startFlow(GameDate(2018, 1, 20, 10));
    data->setSeasonActive(false);
    // The loss is marked before the task ends, so the step into the hub is what runs into it.
    GameMode_CEO::MarkGameAsLost(GameMode_CEO::GameOverType::Money);
    send(std::make_shared<core::StopTaskEvent>());
    EXPECT_EQ(current(), CEOState_GameOver::Name);
    // The hub never listened: a new day does not reach it.
    core::GameMode_EventManager::TriggerEvent(core::TimeNewDayEvent(clock->CurrentDate()));
    EXPECT_EQ(current(), CEOState_GameOver::Name);
}

TEST_F(SeasonCycleTest, ASkippedPreSeasonDayStartsTheSeasonOnlyWhenItEndsThePreSeason) {
    struct Case {
        const char* name;
        GameDate now;
        std::string after;
        GameDate clockAfter;
    };
    // The pre-season ends at day 27, 00:00 on 28 January; the season start then moves the clock
    // to 10:00 of the next 1st.
    for (const Case& c : {Case{"an ordinary day", GameDate(2018, 1, 20, 10),
                               CEOState_IdleInterSeason::Name, GameDate(2018, 1, 21, 10)},
                          Case{"the last day", GameDate(2018, 1, 27, 10),
                               CEOState_SeasonStart::Name, GameDate(2018, 2, 1, 10)}}) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadClub(lineUp({2, 2, 2, 2, 2}),
                 tableSection("kyn_pre_season_data", {"id", "edition", "start_date", "end_date"},
                              {{"1", "1", "14", "27"}}));
        sheet("ceo_current_season")->Value = 1;
        startFlow(c.now);
        data->setSeasonActive(false);
        // The skip moves the clock by exactly one day. From 20 January at 10:00 it reaches the
        // 21st, well before the end; from the 27th it reaches 27.4, past the end at 27, and the
        // season start follows at once.
        send(std::make_shared<CEOPreseasonSkipDayEvent>());
        ASSERT_EQ(current(), CEOState_PreseasonSkipDay::Name);
        runWhileIn(CEOState_PreseasonSkipDay::Name);
        EXPECT_EQ(current(), c.after);
        EXPECT_EQ(clock->CurrentDate(), c.clockAfter);
        EXPECT_EQ(data->isSeasonActive(), c.after == CEOState_SeasonStart::Name);
    }
}

// --- The league start ---

TEST_F(SeasonCycleTest, TheLeagueStartPaysAQuarterOfEachActiveSponsorSignedForTheNewSeason) {
    // Only rows 1 and 4 are both active and signed for season 1. Row 2 belongs to season 0 and row
    // 3 is inactive, so neither may pay, large as their sums are.
    loadClub(
        lineUp({2, 2, 2, 2, 2}),
        tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "season", "active", "season_money"},
                     {{"1", "11", "1", "1", "40000"},
                      {"2", "12", "0", "1", "80000"},
                      {"3", "13", "1", "0", "120000"},
                      {"4", "14", "1", "1", "1002"}}));
    startFlow(GameDate(2018, 1, 20, 10));
    data->setSeasonActive(true);
    send(std::make_shared<CEOShowStartSeasonEvent>());
    ASSERT_EQ(current(), CEOState_SeasonStart::Name);
    EXPECT_EQ(data->getCurrentSeason(), 1);
    std::vector<float> paid;
    for (const auto& row : *DB::DAO::Ceo_Finances->fill())
        if (row->type == "Sponsor") paid.push_back(row->amount);
    // A quarter of 40000 is 10000. A quarter of 1002 is 250.5, which is booked as the whole amount
    // 250.
    EXPECT_EQ(paid, (std::vector<float>{10000, 250}));
    // The start also moves the clock from 20 January to 10:00 on the next first of the month.
    EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 2, 1, 10));

    next(ui::GUIType::CEO_START_LEAGUE);
    EXPECT_NE(current(), CEOState_SeasonStart::Name);
    EXPECT_FALSE(screens->isScreenOpen(ui::GUIType::CEO_START_LEAGUE));
}

// --- The pre-season start ---

TEST_F(SeasonCycleTest, ThePreSeasonScreensSkipTheMoveFromTheTopHouse) {
    for (int houseLevel : {0, 4}) {
        SCOPED_TRACE(houseLevel);
        freshCase();
        loadClub(lineUp({2, 2, 2, 2, 2}),
                 tableSection("Ceo_List_HousesTeams", {"id"}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
        sheet("ceo_current_season")->Value = 1;
        // House levels count from 0, so level 4 is the last of the five houses loaded above and
        // has nothing to move up to.
        DB::SaveGame::GetSaveGameData()->House = houseLevel;
        startFlow(GameDate(2018, 5, 3, 10));
        data->setSeasonActive(true);
        send(std::make_shared<CEOShowStartPreseasonEvent>());
        ASSERT_EQ(current(), CEOState_PreSeasonStart::Name);
        EXPECT_FALSE(data->isSeasonActive());
        // Entering the state already jumps from 3 May to 15 May, keeping 10:00, before any screen
        // has been clicked away.
        EXPECT_EQ(clock->CurrentDate(), GameDate(2018, 5, 15, 10));
        next(ui::GUIType::CEO_START_PRESEASON);
        next(ui::GUIType::CEO_SPONSORS);
        bool topHouse = houseLevel == 4;
        EXPECT_EQ(screens->isScreenOpen(ui::GUIType::CEO_MOVEHOUSE), !topHouse);
        // The move screen needs its own click only where it was shown; from the top house the
        // sponsors screen is the last step.
        if (!topHouse) next(ui::GUIType::CEO_MOVEHOUSE);
        EXPECT_NE(current(), CEOState_PreSeasonStart::Name);
    }
}

// Global because the listener is a plain function, which has no object to count in.
int g_breaksDue = 0;
// One calendar event can carry several dates, so each matching date is counted and empty entries
// are passed over.
void countBreaks(core::CalendarEvent& e) {
    for (const auto& date : e.calendarDates)
        if (date && date->eventType == core::CalendarDateType::CEO_BREAK_STRUCTURE) ++g_breaksDue;
}

// The house is repaired as the pre-season starts: a break due in the weeks the clock jumps over
// does not fall on it (its notice would end the pre-season's start under its own screen).
TEST_F(SeasonCycleTest, NoStructureBreaksAsThePreSeasonStarts) {
    loadClub(lineUp({2, 2, 2, 2, 2}));
    sheet("ceo_current_season")->Value = 1;
    startFlow(GameDate(2018, 5, 3, 10));
    data->setSeasonActive(true);
    // Due on 10 May at noon, inside the stretch from 3 to 15 May that the pre-season start jumps
    // over.
    clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
        GameDate(2018, 5, 10, 12), core::CalendarDateType::CEO_BREAK_STRUCTURE, "-1", 1));
    g_breaksDue = 0;
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(&countBreaks);
    send(std::make_shared<CEOShowStartPreseasonEvent>());
    // Runs one frame before counting, so a break raised on the update after the jump would be
    // caught as well.
    engine::Runtime::get().frame();
    // Removed with the same function address it was added with, so later tests do not keep adding
    // to the counter.
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(&countBreaks);
    EXPECT_EQ(g_breaksDue, 0);
    EXPECT_EQ(current(), CEOState_PreSeasonStart::Name);
}

// --- The league end ---

TEST_F(SeasonCycleTest, TheLeaguePrizeIsBookedOnceEvenWhenTheScreensAreLeftWithBack) {
    // In the league of edition 2, the current season, the club's 9 points beat team 8's 3. That is
    // position 1, worth 20000; the second reward row, 12000, would show a wrong ranking.
    loadClub(lineUp({2, 2, 2, 2, 2}),
             tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}) +
                 tableSection("kyn_league_data", {"id", "type", "edition", "conference"},
                              {{"1", "LeagueBronze", "1", "west_europe"},
                               {"2", "LeagueBronze", "2", "west_europe"}}) +
                 tableSection("kyn_league_team", {"id", "idLeague", "idTeam", "ranking_score"},
                              {{"1", "2", "8", "3"}, {"2", "2", "7", "9"}}) +
                 tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                              {{"1", "LeagueBronze", "20000", "1", "1"},
                               {"2", "LeagueBronze", "12000", "2", "3"}}));
    // The division has the same name as the league and reward rows, which ties the club to them.
    DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString("LeagueBronze");
    sheet("ceo_current_season")->Value = 2;
    startFlow(GameDate(2018, 5, 1, 10));
    data->setSeasonActive(true);
    GameMode_CEO::setPendingSpecialState(GameMode_CEO::CEOPendingSpecialState::LeagueEnd);

    send(std::make_shared<core::StopTaskEvent>());
    ASSERT_EQ(current(), CEOState_SeasonEnd::Name);
    // Leaves by closing instead of clicking next. The state is entered again while the league end
    // is still pending, which is where a second booking could happen.
    send(std::make_shared<core::ClickedCloseEvent>(false));
    ASSERT_EQ(current(), CEOState_SeasonEnd::Name);  // the hub leads back while it is pending

    auto prizes = DB::DAO::Ceo_Finances->fillIf(
        [](const DB::CCeo_Finances& row) { return row.type == "Torneo"; });
    // Exactly one prize row must exist although the end state was entered twice.
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FLOAT_EQ(prizes[0]->amount, 20000);
    EXPECT_TRUE(screens->isScreenOpen(ui::GUIType::CEO_END_LEAGUE));
}

}  // namespace
