/*
 * Opens the calendar screen over rows saved just beforehand: a club, its matches, a sponsor event
 * and a friendly. They go to the DAOs, not to the screen itself. The club is settled first because
 * the matches need its id, and matches are added only when that club has none. Dates fall in the
 * current month of the game clock, and the screen is shown last.
 */
#include "preview/club/calendar/calendar_preview.h"

#include "preview/preview_club.h"
#include "preview/preview_league.h"

#include <memory>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_events.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/teams.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The team ids also act as markers: a rival equal to its constant means the table gave no team for
// that place.
constexpr int kClubTeam = 990601;
constexpr int kRivalTeam = 990602;
constexpr int kFriendTeam = 990603;
constexpr int kLeague = 990611;

void fixtureTeam(int id, const std::string& name) {
    // A team already stored under this id is kept as it is, name and division included.
    if (DB::DAO::kyn_team_data->getByid(id)) return;
    auto team = std::make_shared<DB::Ckyn_team_data>();
    team->id = id;
    team->name = DB::DbString(name);
    team->current_division = DB::DbString("LeagueSilver");
    team->id_country = 1;
    DB::DAO::kyn_team_data->save(team, false);
}

// The club the calendar reads: the saved one, else a fixture club.
int clubToShow() {
    auto sheet = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id");
    // The saved id counts only when it is above zero and a club row exists for it; otherwise the
    // fixture club is used.
    if (sheet && sheet->Value > 0 &&
        DB::DAO::Ceo_Team_Data->getByid(static_cast<int>(sheet->Value)))
        return static_cast<int>(sheet->Value);
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    club->id = kClubTeam;
    DB::DAO::Ceo_Team_Data->save(club, false);
    // The lookup above reads this same sheet, so it is pointed at the new club too.
    if (sheet) sheet->Value = kClubTeam;
    fixtureTeam(kClubTeam, previewClubName());
    return kClubTeam;
}

// Year and month come from the game clock. The callers pass days 2 to 27, which exist in any
// month, February included.
float dayOfThisMonth(int day, int hour) {
    const core::GameDate now =
        core::ScheduleManager::GetTimeToDate(core::ScheduleManager::CurrentTime());
    return core::ScheduleManager::GetDateToTime(core::GameDate(now.year(), now.month(), day, hour));
}

// The winner is a team id, with 0 for a match that has none.
void fixture(int id, int club, int rival, int day, int round, int winner) {
    auto match = std::make_shared<DB::Ckyn_league_match_data>();
    match->id = id;
    match->idLeague = kLeague;
    match->idTeam1 = club;
    match->idTeam2 = rival;
    match->round = round;
    match->idTeamWinner = winner;
    match->date = dayOfThisMonth(day, 18);
    DB::DAO::kyn_league_match_data->save(match, false);
}

bool hasFixtures(int club) {
    for (const auto& match : *DB::DAO::kyn_league_match_data->fill())
        if (match && (match->idTeam1 == club || match->idTeam2 == club)) return true;
    return false;
}

}  // namespace

void openCalendarPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    const int club = clubToShow();
    // The club meets teams of the game's table; fixture teams only when it has none.
    const std::vector<int> table = tableTeamIds(2);
    // With a single team in the table, that team becomes the rival and the friendly falls back to
    // the fixture team.
    const int rival = table.size() > 0 ? table[0] : kRivalTeam;
    const int friendTeam = table.size() > 1 ? table[1] : kFriendTeam;
    if (rival == kRivalTeam) fixtureTeam(kRivalTeam, "North Wolves");
    if (friendTeam == kFriendTeam) fixtureTeam(kFriendTeam, "Harbor Owls");
    // A club whose season is drawn shows its own fixtures; a fixture club gets a league of two.
    if (!hasFixtures(club)) {
        savePreviewSeasonLeague(kLeague, "LeagueSilver");
        fixture(990621, club, rival, 2, 1, club);
        fixture(990622, club, rival, 23, 4, 0);
    }

    auto event = std::make_shared<DB::CCeo_Sponsor_Event>();
    event->id = 990631;
    auto sponsors = DB::DAO::Ceo_List_Sponsors->fill();
    auto kinds = DB::DAO::Ceo_List_Sponsors_Events->fill();
    // An empty catalog gives id 0, since front() on an empty list is undefined.
    event->id_sponsor = sponsors->empty() ? 0 : sponsors->front()->id;
    event->id_event = kinds->empty() ? 0 : kinds->front()->id;
    event->time = dayOfThisMonth(25, 17);
    event->calendar_created = 1;
    DB::DAO::Ceo_Sponsor_Event->save(event, false);

    auto friendly = std::make_shared<DB::Ckyn_friendly_match_data>();
    friendly->id = 990641;
    // Only the other team is named here; the club's id is not set on the row.
    friendly->id_rival_team = friendTeam;
    friendly->date = dayOfThisMonth(27, 22);
    friendly->request_accepted = true;
    DB::DAO::kyn_friendly_match_data->save(friendly, false);

    manager->ShowGUI(ui::GUIType::CEO_CALENDAR);
}

namespace {

// The calendar of a new club's fixtures.
const ScreenPreview kCeoCalendarPreview{
    ui::GUIType::CEO_CALENDAR,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openCalendarPreview(); }};

}  // namespace

}  // namespace vantaro
