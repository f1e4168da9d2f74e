#include "preview/club/competition/competition_preview.h"

#include "preview/preview_club.h"
#include "preview/preview_league.h"

#include <cmath>
#include <memory>

#include "base/ui/gui_type.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "preview/screen_previews.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

constexpr int kLeague = 991501;
constexpr int kRival = 991601;
constexpr int kStanding = 991701;
constexpr int kMatch = 991801;

void saveMatch(int id, int clubId, int rivalId, int round, float date, int winner) {
    auto match = std::make_shared<DB::Ckyn_league_match_data>();
    match->id = id;
    match->idLeague = kLeague;
    match->idTeam1 = clubId;
    match->idTeam2 = rivalId;
    match->round = round;
    match->date = date;
    match->idTeamWinner = winner;
    match->scoreTeam1 = winner == clubId ? 2 : 0;
    match->scoreTeam2 = winner == clubId ? 1 : 0;
    DB::DAO::kyn_league_match_data->save(match, false);
}

// The rival: a team of the game's table, with its own name and logo; a fixture team only when the
// table has none.
int rivalToMeet() {
    const std::vector<int> table = tableTeamIds(1);
    DB::Ckyn_team_dataPtr rival =
        table.empty() ? nullptr : DB::DAO::kyn_team_data->getByid(table[0]);
    if (!rival) {
        rival = std::make_shared<DB::Ckyn_team_data>();
        rival->id = kRival;
        rival->name = DB::DbString("North Wolves");
    }
    rival->current_division = DB::DbString("LeagueGold");
    DB::DAO::kyn_team_data->save(rival, false);
    return rival->id.get();
}

}  // namespace

void openCompetitionPreview() {
    // The founded club when there is one: its logo is drawn as in play.
    int clubId = savedClubTeamId();
    if (clubId == 0) clubId = DB::league_context::firstClubRowId();
    if (clubId == 0) {
        auto club = std::make_shared<DB::CCeo_Team_Data>();
        club->id = clubId = 1;
        club->name = DB::DbString(previewClubName());
        DB::DAO::Ceo_Team_Data->save(club, false);
    }
    if (!DB::DAO::kyn_team_data->getByid(clubId)) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = clubId;
        team->name = DB::DbString(previewClubName());
        team->current_division = DB::DbString("LeagueGold");
        DB::DAO::kyn_team_data->save(team, false);
    }
    const int rivalId = rivalToMeet();
    savePreviewSeasonLeague(kLeague, "LeagueGold");
    const int teams[] = {clubId, rivalId};
    for (int i = 0; i < 2; ++i) {
        auto standing = std::make_shared<DB::Ckyn_league_team>();
        standing->id = kStanding + i;
        standing->idLeague = kLeague;
        standing->idTeam = teams[i];
        standing->games_played = 1;
        standing->wins = i == 0 ? 1 : 0;
        standing->defeats = i == 0 ? 0 : 1;
        standing->ranking_score = i == 0 ? 3 : 0;
        DB::DAO::kyn_league_team->save(standing, false);
    }
    // Round one played this morning, round two tonight: the club's next match, before any
    // match of its own league; the venue's competition is this one, as the tournament sets it.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    const float today = std::floor(clock ? clock->GetTime() : 0.0f);
    saveMatch(kMatch, clubId, rivalId, 1, today + 0.3f, clubId);
    saveMatch(kMatch + 1, clubId, rivalId, 2, today + 0.85f, 0);
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::ceo_current_competition)
        ->Value = kLeague;
    core::screens().open(core::CompetitionVenueRequest{0});
}

namespace {

// The tournament venue of the fixture league.
const ScreenPreview kCeoCompetitionHudPreview{
    ui::GUIType::CEO_COMPETITION_HUD,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openCompetitionPreview(); }};

}  // namespace

}  // namespace vantaro
