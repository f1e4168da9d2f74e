/*
 * Opens the manager's profile after filling the gaps in the saved data. The club's id is settled
 * first, because every history row made here stores it; the career is added next, and the screen
 * is shown last. Without a GUI manager nothing is saved or opened.
 */
#include "preview/club/profile/profile_preview.h"

#include <memory>

#include "base/ui/gui_type.h"
#include "club/flow/club_founding.h"
#include "data/club/season_history.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "preview/preview_club.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

// Used only when the founding team has no record.
constexpr int kClubTeam = 990111;

// One season of the career. Losses are not listed because they follow from matches and wins, and
// the two flags are stored as 1 or 0.
struct Season {
    int season;
    const char* division;
    const char* objective;
    bool met;
    bool ended;
    int matches, wins;
    float score;
};

}  // namespace

void openProfilePreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    // The career's club: the team a new club is founded on, with its country and shield.
    int clubTeam = club_flow::ClubFounding::foundingTeamId();
    // An existing founding team is used untouched. Otherwise both the id and the record switch to
    // the fixture, so the history never points at a team that was not found.
    if (!DB::DAO::kyn_team_data->getByid(clubTeam)) {
        clubTeam = kClubTeam;
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = clubTeam;
        team->name = DB::DbString(previewClubName());
        DB::DAO::kyn_team_data->save(team, false);
    }
    // The check covers the whole history table and not just this club: a single row from any
    // career keeps the fixture seasons out, and opening the profile again does not add them twice.
    if (DB::DAO::Ceo_Season_History_Ceo->fill()->empty()) {
        const Season career[] = {
            {1, "LeagueBronze", "_ui_objetive_sponsors_promote", true, true, 12, 9, 40},
            {2, "LeagueSilver", "_ui_objetive_sponsors_top_three", false, true, 14, 6, 65},
            {3, "LeagueGold", "_ui_objetive_sponsors_keep_division", false, false, 3, 1, 0},
        };
        // The three rows take the ids 990601 to 990603.
        int id = 990601;
        for (const Season& s : career) {
            auto row = std::make_shared<DB::CCeo_Season_History_Ceo>();
            row->id = id++;
            row->season = s.season;
            row->team_id = clubTeam;
            row->objective_id = DB::DbString(s.objective);
            row->objective_completed = s.met ? 1 : 0;
            row->league_type = DB::DbString(s.division);
            row->ended = s.ended ? 1 : 0;
            row->matches = s.matches;
            row->wins = s.wins;
            // The first season gives 12 - 9 = 3 losses, the second 14 - 6 = 8, and the running one
            // 3 - 1 = 2.
            row->loses = s.matches - s.wins;
            row->score = s.score;
            DB::DAO::Ceo_Season_History_Ceo->save(row, false);
        }
    }
    manager->ShowGUI(ui::GUIType::CEO_INFO_CEO);
}

namespace {

// The manager's profile of the fixture club.
const ScreenPreview kCeoInfoCeoPreview{
    ui::GUIType::CEO_INFO_CEO,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openProfilePreview(); }};

}  // namespace

}  // namespace vantaro
