/*
 * Seeds league data straight into the DAO tables and opens the web screen through the GUI manager.
 * A test calls openClub() first, adds rows with worldTeam(), league(), reward() and weekday()
 * before the page that reads them is shown, and then calls openWeb(). league() relies on
 * worldTeam() for teams that don't exist yet. The remaining helpers look into the opened screen
 * and return just the rows that are really on show.
 */
#pragma once

// The in-game web over the club screen's fixture club (team 7, gamers 1 to 7): league teams,
// this season's division leagues with their standings, prizes and calendars, and the screen
// opened as the HUD opens it.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/club/team/team_screen_fixture.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/club/web/web_competitions.h"
#include "ui/club/web/web_news.h"
#include "ui/club/web/web_rankings.h"
#include "ui/club/web/web_tooltip.h"
#include "ui/framework/ui_ceo_dropdown.h"

class WebScreenTest : public TeamScreenTest {
  protected:
    // A team of the world with its ranking figures.
    struct WorldTeam {
        // Tests fill this by position, as in {24, 60, 0, "LeagueGold", "west_europe", 8, 3}, so
        // the order of the fields matters. The id is the one value without a default.
        int id;
        int rankingExp = 0;
        int increment = 0;
        const char* division = "LeagueGold";
        const char* conference = "west_europe";
        int games = 0;
        int wins = 0;
    };

    // The date is fixed, so what the pages show doesn't depend on the day of the run. The season
    // is switched on here; a test for the time outside a season turns it off again before opening
    // the web.
    void openClub(const std::string& extra = {}) {
        TeamScreenTest::openClub(core::GameDate(2018, 1, 10, 12), extra);
        data->setSeasonActive(true);
    }

    static DB::Ckyn_team_dataPtr worldTeam(const WorldTeam& t) {
        // Updates the team if it exists and creates it otherwise. An existing team keeps its name,
        // which is why the club stays "Club", but every other figure is overwritten, also those
        // left at their defaults.
        auto row = DB::DAO::kyn_team_data->getByid(t.id);
        if (!row) {
            row = std::make_shared<DB::Ckyn_team_data>();
            row->id = t.id;
            row->name = DB::DbString("Team " + std::to_string(t.id));
        }
        row->ranking_exp = t.rankingExp;
        row->ranking_increment = t.increment;
        row->current_division = DB::DbString(t.division);
        row->conference = DB::DbString(t.conference);
        row->games_played = t.games;
        row->wins = t.wins;
        // There are no draws, so wins must not be greater than games.
        row->defeats = t.games - t.wins;
        DB::DAO::kyn_team_data->save(row, false);
        return row;
    }

    // A league of that type and season with the teams in the given order, the first on most
    // points; returns its id.
    int league(const char* type, int season, const std::vector<int>& teams,
               const char* conference = "Global") {
        auto row = std::make_shared<DB::Ckyn_league_data>();
        row->id = ++leagueIds;
        row->type = DB::DbString(type);
        row->edition = season;
        row->conference = DB::DbString(conference);
        row->groupp = 1;
        DB::DAO::kyn_league_data->save(row, false);
        // Three points a place: twelve teams get 36, 33, 30 and so on down to 3, so the club in
        // third place has 30.
        int points = 3 * static_cast<int>(teams.size());
        for (int teamId : teams) {
            // Teams already present are left as they are, so ranking figures set earlier survive;
            // a missing one is created in this league's division.
            if (!DB::DAO::kyn_team_data->getByid(teamId)) worldTeam({teamId, 0, 0, type});
            auto standing = std::make_shared<DB::Ckyn_league_team>();
            standing->id = ++standingIds;
            standing->idLeague = row->id;
            standing->idTeam = teamId;
            standing->ranking_score = points;
            points -= 3;
            DB::DAO::kyn_league_team->save(standing, false);
        }
        return row->id;
    }

    static void reward(const char* type, int place, int cash) {
        auto row = std::make_shared<DB::CKYN_League_Rewards>();
        row->type = DB::DbString(type);
        // Both ends of the range are the same, so one row covers exactly one place.
        row->min_pos = place;
        row->max_pos = place;
        row->cash = cash;
        DB::DAO::KYN_League_Rewards->save(row, true);
    }

    static void weekday(const char* type, const char* day, float hour, int weeks = 4) {
        auto row = std::make_shared<DB::CKYN_Calendar>();
        row->league_type = DB::DbString(type);
        row->day_of_week = DB::DbString(day);
        row->first_match_hour = hour;
        row->week_amount = weeks;
        // No id is set on this row, and save() gets true; the rows above that bring their own id
        // pass false. Calling this twice for one day therefore adds a second row.
        DB::DAO::KYN_Calendar->save(row, true);
    }

    // Twelve teams: the club (7) third, then 8 to 18.
    static std::vector<int> twelveWithClubThird() {
        return {8, 9, kClub, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    }

    // Runs two frames so that the screen is up before it is looked at. The result is null if there
    // is no loader or its screen is of another type, so callers assert on it first.
    ui::UICEOWeb* openWeb() {
        gui->ShowGUI(ui::GUIType::CEO_WEB);
        engine::Runtime::get().runFrames(2);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_WEB);
        return dynamic_cast<ui::UICEOWeb*>(loader ? loader->screen.get() : nullptr);
    }

    static ui::UICEOWebCompetitionsPanels& page(ui::UICEOWeb& web) {
        return *web.competitionsPanel->competitionsPanels;
    }
    static ui::UICEOWebCompetitionsMenu& menu(ui::UICEOWeb& web) {
        return *web.competitionsPanel->menuPanel;
    }
    static std::vector<ui::UICEOWebCompetitionsStandingTeam*> shownStandings(ui::UICEOWeb& web) {
        std::vector<ui::UICEOWebCompetitionsStandingTeam*> rows;
        // Rows are reused and can remain in the list while hidden, so its size says nothing about
        // what is visible. The pointers returned belong to the screen and must not outlive it.
        for (auto& row : page(web).standingPanel->teamBoxes)
            if (row && row->gameObject().activeInHierarchy()) rows.push_back(row.get());
        return rows;
    }
    static std::vector<ui::UICEOWebRankingTeamsBox*> shownRows(ui::UICEOWebRankingTeams& ranking) {
        std::vector<ui::UICEOWebRankingTeamsBox*> rows;
        for (auto& row : ranking.teamBoxes)
            if (row && row->gameObject().activeInHierarchy()) rows.push_back(row.get());
        return rows;
    }
    // Compares all four channels, alpha included, with a tolerance of a thousandth, so float
    // rounding doesn't fail a test.
    static bool sameColor(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
               std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
    }
    static engine::Color backdropOf(const engine::Component& row) {
        auto* image = row.gameObject().getComponent<engine::ui::Image>();
        // A row without an image gives a default colour and no error.
        return image ? image->color : engine::Color{};
    }

    // Both counters are raised before use and belong to one test's fixture, so the first league in
    // a test has id 1, and leagues made later have higher ids.
    int leagueIds = 0;
    int standingIds = 0;
};
