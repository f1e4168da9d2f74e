/*
 * Fills the league tables with one made-up league of twelve teams and their standings, then opens
 * that league in the CEO web screen if the runtime has one. The records are tied together by id,
 * and all of them are saved before the screen is asked to show the league.
 */
#include "app/web_preview.h"

#include <memory>
#include <string>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "ui/club/web/ui_ceo_web.h"

namespace vantaro {
namespace {

// Teams take the ids 990601 to 990612 and standings 990801 to 990812, both in the order of kNames.
constexpr int kFirstTeam = 990601;
constexpr int kLeague = 990701;
constexpr int kFirstStanding = 990801;
constexpr int kTeams = 12;
// Eleven games are one against each of the other eleven teams. No entry of kWins may exceed this,
// or the defeats would turn negative.
constexpr int kPlayed = 11;

const char* const kNames[kTeams] = {"Vantaro Academy", "North Wolves", "Iron Herons",
                                    "Lumen Five",      "Coral Spark",  "Ashen Foxes",
                                    "Delta Owls",      "Red Quarry",   "Silver Lynx",
                                    "Tidal Crows",     "Nimbus Club",  "Granite Bears"};

// The club stands fourth.
constexpr int kWins[kTeams] = {8, 11, 10, 9, 7, 6, 5, 5, 4, 3, 2, 1};

}  // namespace

void fillWebPreview(engine::Runtime& runtime) {
    core::GameMode_DataManager* data = core::DM::Get();
    auto league = std::make_shared<DB::Ckyn_league_data>();
    league->id = kLeague;
    league->type = DB::DbString("LeagueGold");
    league->edition = data ? data->getCurrentSeason() : 0;
    league->conference = DB::DbString("Global");
    league->groupp = 1;
    DB::DAO::kyn_league_data->save(league, false);
    for (int i = 0; i < kTeams; ++i) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = kFirstTeam + i;
        team->name = DB::DbString(kNames[i]);
        team->conference = DB::DbString("west_europe");
        team->current_division = DB::DbString("LeagueGold");
        team->id_country = 1 + i % 4;
        DB::DAO::kyn_team_data->save(team, false);
        const int wins = kWins[i];
        auto standing = std::make_shared<DB::Ckyn_league_team>();
        standing->id = kFirstStanding + i;
        standing->idLeague = kLeague;
        standing->idTeam = team->id;
        standing->games_played = kPlayed;
        standing->wins = wins;
        standing->defeats = kPlayed - standing->wins;
        standing->ranking_score = 3 * standing->wins;
        // Both round totals use whole-number division: the first team's 8 wins and 3 defeats give
        // 2 * 8 + 3 / 2 = 17 rounds won and 2 * 3 + 8 / 3 = 8 lost.
        standing->rounds_win = 2 * standing->wins + standing->defeats / 2;
        standing->rounds_lose = 2 * standing->defeats + standing->wins / 3;
        DB::DAO::kyn_league_team->save(standing, false);
    }
    if (auto* web = runtime.findObjectOfType<ui::UICEOWeb>(true)) web->openLeague(kLeague);
}

}  // namespace vantaro
