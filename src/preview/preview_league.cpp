#include "preview/preview_league.h"

#include <memory>
#include <string>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "preview/preview_club.h"

namespace vantaro {

void savePreviewSeasonLeague(int id, const char* type) {
    auto league = std::make_shared<DB::Ckyn_league_data>();
    league->id = id;
    league->type = DB::DbString(type);
    core::GameMode_DataManager* data = core::DM::Get();
    league->edition = data ? data->getCurrentSeason() : 0;
    league->conference = DB::DbString("Global");
    league->groupp = 1;
    DB::DAO::kyn_league_data->save(league, false);
}

void savePreviewLeague(const PreviewLeague& preview) {
    savePreviewSeasonLeague(preview.leagueId, preview.division);
    for (int i = 0; i < kPreviewLeagueTeams; ++i) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = preview.firstTeamId + i;
        team->name =
            DB::DbString(preview.names[i] ? std::string(preview.names[i]) : previewClubName());
        team->conference = DB::DbString("west_europe");
        team->current_division = DB::DbString(preview.division);
        team->id_country = 1 + i % 4;
        DB::DAO::kyn_team_data->save(team, false);
        auto standing = std::make_shared<DB::Ckyn_league_team>();
        standing->id = preview.firstStandingId + i;
        standing->idLeague = preview.leagueId;
        standing->idTeam = team->id;
        standing->games_played = preview.played;
        standing->wins = preview.wins[i];
        standing->defeats = preview.played - standing->wins;
        standing->ranking_score = 3 * standing->wins;
        standing->rounds_win = 2 * standing->wins + standing->defeats / 2;
        standing->rounds_lose = 2 * standing->defeats + standing->wins / 3;
        DB::DAO::kyn_league_team->save(standing, false);
    }
}

}  // namespace vantaro
