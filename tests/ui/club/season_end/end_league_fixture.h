/*
 * Sets up a club in a twelve-team division for the tests of the season's end. SetUp loads the
 * leagues, fame levels, challenges and one prize, adds the challenges component and initializes
 * the mode; placeClub then rewrites the standings, and open shows the screen that judges them.
 * Standings therefore go in before open, and a test that opens again closes first. The timed parts
 * advance as wait runs frames.
 */
#pragma once

// The fixture club (team 7) in a twelve-team division of this season, placed where a test asks,
// with a league row of every division, six fame levels and the league challenges.

#include <memory>
#include <string>
#include <vector>

#include "../new_club/creator_team_fixture.h"
#include "base/util/enum_util.h"
#include "core/achievements/game_mode_challenges.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "data/store/challenges.h"
#include "ui/club/season_end/ui_ceo_end_league.h"

class EndLeagueTest : public CreatorTeamTest {
  protected:
    static constexpr int kClub = 7;
    // Rivals take 501 to 511, clear of the club's own id, so placeClub can number them in order.
    static constexpr int kFirstRival = 501;
    static constexpr int kTeams = 12;

    void SetUp() override {
        CreatorTeamTest::SetUp();
        if (HasFatalFailure()) return;
        std::vector<std::vector<std::string>> leagues;
        // The league's id is the number of its division, the same value placeClub writes to
        // idLeague.
        for (int type = 100; type <= 105; ++type)
            leagues.push_back({std::to_string(type), enumName(static_cast<DB::KYNLeagueType>(type)),
                               std::to_string(kClubSeason), "Global", "1"});
        load(tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                          leagues) +
             tableSection("Ceo_List_Fame_Levels", {"id", "description", "Followers_Min"},
                          {{"fame_1", "_fame_1", "0"},
                           {"fame_2", "_fame_2", "1000"},
                           {"fame_3", "_fame_3", "5000"},
                           {"fame_4", "_fame_4", "20000"},
                           {"fame_5", "_fame_5", "80000"},
                           {"fame_6", "_fame_6", "300000"}}) +
             tableSection("List_Challenges_Marvek", {"id"},
                          {{"ACH_BRONZE_CHAMPIONSHIP"},
                           {"ACH_SILVER_CHAMPIONSHIP"},
                           {"ACH_GOLD_CHAMPIONSHIP"},
                           {"ACH_PLATINUM_CHAMPIONSHIP"},
                           {"ACH_DIAMOND_CHAMPIONSHIP"},
                           {"ACH_PRO_CHAMPIONSHIP"},
                           {"ACH_PERFECT_LEAGUE"}}) +
             tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                          {{"1", "LeagueSilver", "40000", "2", "2"}}));
        // Added before InitializeAll runs, so that the component is there when the mode sets
        // itself up.
        mode->gameObject().addComponent<core::GameMode_Challenges>();
        mode->startRoutine(mode->InitializeAll());
        frames(2);
        // A million followers is above the 300000 of the highest fame level, so fame holds no
        // promotion back unless a test lowers it.
        setFollowers(1000000);
    }

    // The club at `place` of `division`, with `defeats` defeats; the others ranked around it.
    void placeClub(DB::KYNLeagueType division, int place, int defeats = 3) {
        DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString(enumName(division));
        // Emptying the table first lets one test place the club several times.
        DB::DAO::kyn_league_team->clear();
        const int league = static_cast<int>(division);
        int rival = kFirstRival;
        for (int at = 1; at <= kTeams; ++at) {
            const int team = at == place ? kClub : rival++;
            // Rival teams outlast the clearing of the standings, so a later call finds them and
            // creates none twice.
            if (team != kClub && !DB::DAO::kyn_team_data->getByid(team)) {
                auto row = std::make_shared<DB::Ckyn_team_data>();
                row->id = team;
                row->name = DB::DbString("Rival " + std::to_string(team));
                DB::DAO::kyn_team_data->save(row, false);
            }
            auto standing = std::make_shared<DB::Ckyn_league_team>();
            standing->idLeague = league;
            standing->idTeam = team;
            // With the default 3 defeats, place 2 has 22 - 2 = 20 wins. Other defeat counts move
            // the club's wins the opposite way and keep its games at 25 - place: place 6 unbeaten
            // has 19 wins in 19 games.
            standing->wins = 22 - at - (team == kClub ? defeats - 3 : 0);
            standing->defeats = team == kClub ? defeats : at;
            standing->games_played = standing->wins + standing->defeats;
            // Scores fall from 99 to 88 without a tie, so the ranking follows the place asked for.
            standing->ranking_score = 100 - at;
            DB::DAO::kyn_league_team->save(standing, true);
        }
    }
    void setFollowers(int followers) { team->CEOTeamData()->followers = followers; }

    ui::UICEOEndLeague* open() {
        gui->ShowGUI(ui::GUIType::CEO_END_LEAGUE);
        return dynamic_cast<ui::UICEOEndLeague*>(
            gui->GetGUI(ui::GUIType::CEO_END_LEAGUE)->screen.get());
    }
    void close() {
        gui->DisableGUI(ui::GUIType::CEO_END_LEAGUE);
        frames(2);
    }
    static std::vector<std::string> completedChallenges() {
        std::vector<std::string> completed;
        for (const auto& row : *DB::DAO::Completed_Challenges_Marvek->fill())
            completed.push_back(row->ChallengeId.str());
        return completed;
    }
    // Frames count as 60 a second, and adding 0.5 rounds to the nearest: 0.42 seconds is 25.2, so
    // 25 frames.
    static void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
};
