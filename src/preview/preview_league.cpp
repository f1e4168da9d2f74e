/*
 * Saves a league of the current season with twelve teams and their standings, either made-up teams
 * or those of the game's own table. The league row goes in first, then each of the twelve slots
 * gets a team and a standing. The slot without a name belongs to the player's club, and
 * tableTeamIds leaves that club out, so it can't stand in the league twice.
 */
#include "preview/preview_league.h"

#include <memory>
#include <string>

#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "preview/preview_club.h"

namespace vantaro {

void savePreviewSeasonLeague(int id, const char* type) {
    auto league = std::make_shared<DB::Ckyn_league_data>();
    league->id = id;
    league->type = DB::DbString(type);
    core::GameMode_DataManager* data = core::DM::Get();
    // Without a data manager the league falls into season 0.
    league->edition = data ? data->getCurrentSeason() : 0;
    league->conference = DB::DbString("Global");
    league->groupp = 1;
    DB::DAO::kyn_league_data->save(league, false);
}

// An id is returned only when its team row exists, so callers can load the team. A club mode whose
// team has no row falls through to the sheet.
int savedClubTeamId() {
    // A career's club is the club mode's team; without the mode, the saved sheet's.
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        if (team->TeamId() > 0 && DB::DAO::kyn_team_data->getByid(team->TeamId()))
            return team->TeamId();
    auto sheet = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id");
    const int id = sheet ? static_cast<int>(sheet->Value) : 0;
    return id > 0 && DB::DAO::kyn_team_data->getByid(id) ? id : 0;
}

std::vector<int> tableTeamIds(int count) {
    // The previews' own fixture teams stand above this id.
    constexpr int kFirstFixtureId = 990000;
    const int club = savedClubTeamId();
    std::vector<int> ids;
    for (const auto& team : *DB::DAO::kyn_team_data->fill()) {
        if (static_cast<int>(ids.size()) == count) break;
        const int id = team ? team->id.get() : 0;
        // Fixture teams of earlier previews and teams without an emblem are passed over. With no
        // club saved, club is 0 and excludes nobody, as ids here are above 0.
        if (id > 0 && id < kFirstFixtureId && id != club && !team->icon.str().empty())
            ids.push_back(id);
    }
    return ids;
}

void savePreviewLeague(const PreviewLeague& preview) {
    savePreviewSeasonLeague(preview.leagueId, preview.division);
    const std::vector<int> table =
        preview.ofTableTeams ? tableTeamIds(kPreviewLeagueTeams) : std::vector<int>();
    const int club = preview.ofTableTeams ? savedClubTeamId() : 0;
    size_t nextOfTable = 0;
    for (int i = 0; i < kPreviewLeagueTeams; ++i) {
        const bool isClub = !preview.names[i];
        int id = 0;
        if (isClub && club)
            id = club;
        else if (!isClub && nextOfTable < table.size())
            id = table[nextOfTable++];
        // The id stays 0 when the table runs short or no club is saved, and a fixture team is then
        // made: with a first id of 990601, slot 3 becomes 990604.
        DB::Ckyn_team_dataPtr team = id ? DB::DAO::kyn_team_data->getByid(id) : nullptr;
        if (!team) {
            team = std::make_shared<DB::Ckyn_team_data>();
            team->id = preview.firstTeamId + i;
            team->name = DB::DbString(isClub ? previewClubName() : std::string(preview.names[i]));
            team->conference = DB::DbString("west_europe");
            team->id_country = 1 + i % 4;
        }
        // This also moves an existing team, the player's club included, into the preview's
        // division.
        team->current_division = DB::DbString(preview.division);
        DB::DAO::kyn_team_data->save(team, false);
        auto standing = std::make_shared<DB::Ckyn_league_team>();
        standing->id = preview.firstStandingId + i;
        standing->idLeague = preview.leagueId;
        standing->idTeam = team->id;
        standing->games_played = preview.played;
        standing->wins = preview.wins[i];
        // Wins must not exceed the games played. With 8 wins in 11 games: 3 defeats, 24 points, 16
        // + 1 = 17 rounds won and 6 + 2 = 8 lost, the divisions rounding down.
        standing->defeats = preview.played - standing->wins;
        standing->ranking_score = 3 * standing->wins;
        standing->rounds_win = 2 * standing->wins + standing->defeats / 2;
        standing->rounds_lose = 2 * standing->defeats + standing->wins / 3;
        DB::DAO::kyn_league_team->save(standing, false);
    }
}

}  // namespace vantaro
