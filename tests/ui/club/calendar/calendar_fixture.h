/*
 * Fills the data tables with a league, its teams and dated rows, then opens the calendar screen
 * over them. The row helpers turn each date into game time through at() and save the row, so a
 * test can add days of its own in the same way. A test normally calls openCalendar() first and
 * passes the screen it returns to box() to reach a single day. The rows refer to each other by id,
 * so the ids used in SetUp and in the helpers have to agree.
 */
#pragma once

// The calendar over the club of the club-screen tests on 10 March 2018 (a month of 31 days): a
// Gold league with the club's fixtures on 5 March (won, then a later one that day), 20 March and
// 29 March, sponsor events on 5 and 12 March, accepted friendlies on 10 February and 15 March,
// and the league teams 8 (relation 90), 9 (40) and 10 (60).

#include <memory>
#include <string>

#include "../team/team_screen_fixture.h"
#include "data/club/sponsor_events.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "engine/ui/canvas.h"
#include "ui/club/calendar/ui_ceo_calendar.h"

class CalendarScreenTest : public TeamScreenTest {
  protected:
    static constexpr int kLeague = 50;
    static constexpr int kFriendTeam = 8;
    static constexpr int kColdTeam = 9;
    static constexpr int kMidTeam = 10;

    void SetUp() override {
        TeamScreenTest::SetUp();
        // The clock stands at noon on the 10th, so the rows of 5 March are past and those from the
        // 12th on are still to come. The one event listed has id 1, the value event() puts in
        // id_event.
        openClub(
            core::GameDate(2018, 3, 10, 12),
            tableSection("Ceo_List_Sponsors_Events", {"id", "locale"}, {{"1", "_ui_calendar_vs"}}));
        // A fatal assertion leaves just the function it is in, so without this check the set-up
        // would go on after a failed base or club.
        if (HasFatalFailure()) return;
        leagueTeams({{kClub, "west_europe", "LeagueGold", 50},
                     {kFriendTeam, "west_europe", "LeagueGold", 90},
                     {kColdTeam, "west_europe", "LeagueGold", 40},
                     {kMidTeam, "west_europe", "LeagueGold", 60}});
        auto league = std::make_shared<DB::Ckyn_league_data>();
        // The same id that fixture() writes to idLeague; the type below matches the league named
        // in the team rows.
        league->id = kLeague;
        league->type = DB::DbString("LeagueGold");
        DB::DAO::kyn_league_data->save(league, false);
        // The 5th ends up with two matches, at 18 and 20, and a sponsor event at 11. The second
        // match has no winner although its time has passed.
        fixture(1, {2018, 3, 5, 18}, 2, kClub);
        fixture(2, {2018, 3, 5, 20}, 3, 0);
        fixture(3, {2018, 3, 20, 18}, 4, 0);
        fixture(4, {2018, 3, 29, 18}, 5, 0);
        event(1, {2018, 3, 5, 11});
        event(2, {2018, 3, 12, 11});
        // Lies outside March, so the month on view at the start does not contain it.
        friendly(1, {2018, 2, 10, 22}, kMidTeam);
        friendly(2, {2018, 3, 15, 22}, kMidTeam);
    }

    static std::string teamName(int id) { return DB::DAO::kyn_team_data->getByid(id)->name.str(); }
    // The form in which rows store their dates; tests use it as well to compare a screen's time
    // with a date.
    static float at(const core::GameDate& date) {
        return core::ScheduleManager::GetDateToTime(date);
    }
    // The club is the first team and team 8 the second in each match; a winner of 0 means that
    // none is set.
    static void fixture(int id, const core::GameDate& date, int round, int winner) {
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->id = id;
        match->idLeague = kLeague;
        match->idTeam1 = kClub;
        match->idTeam2 = kFriendTeam;
        match->round = round;
        match->idTeamWinner = winner;
        match->date = at(date);
        DB::DAO::kyn_league_match_data->save(match, false);
    }
    static void event(int id, const core::GameDate& date) {
        auto row = std::make_shared<DB::CCeo_Sponsor_Event>();
        row->id = id;
        row->id_sponsor = 1;
        row->id_event = 1;
        row->time = at(date);
        row->calendar_created = 1;
        DB::DAO::Ceo_Sponsor_Event->save(row, false);
    }
    // Pass false for `accepted` to store a request that has not been agreed to.
    static void friendly(int id, const core::GameDate& date, int team, bool accepted = true) {
        auto row = std::make_shared<DB::Ckyn_friendly_match_data>();
        row->id = id;
        row->id_rival_team = team;
        row->date = at(date);
        row->request_accepted = accepted;
        DB::DAO::kyn_friendly_match_data->save(row, false);
    }

    ui::UICEOCalendar* openCalendar() {
        gui->ShowGUI(ui::GUIType::CEO_CALENDAR);
        engine::Runtime::get().runFrames(2);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_CALENDAR);
        // Null when there is no loader, no screen in it, or a screen of another type, so callers
        // check the result before using it.
        return dynamic_cast<ui::UICEOCalendar*>(loader ? loader->screen.get() : nullptr);
    }
    // The box of that day of the month on view (day 1 is the first box).
    ui::UICEOCalendarGridBox& box(ui::UICEOCalendar& screen, int day) {
        // Day 21 is index 20. Day 0 would wrap to a huge index, which at() refuses.
        return *screen.gridBoxes.at(static_cast<size_t>(day - 1));
    }
};
