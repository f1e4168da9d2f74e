/*
 * Fills a HUD that already exists in the runtime with a fixture club's season. It first saves the
 * rows: two teams, a league and a cup, standings, unlock blocks and one coming match. It then
 * looks up the HUD's widgets by type and hands them those same team and match objects. A widget
 * that is not found is skipped, so the rest are still filled.
 */
#include "preview/club/hud/hud_match_preview.h"

#include "preview/preview_club.h"
#include "preview/preview_league.h"

#include <cctype>
#include <memory>
#include <string>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_next_match.h"
#include "ui/club/hud/hud_team_info.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/widget_setters.h"

namespace vantaro {
namespace {

constexpr int kClubTeam = 990101;
constexpr int kRivalTeam = 990102;
constexpr int kLeague = 990201;
constexpr int kCup = 990202;

// Saves the team and returns the same object, so the caller can go on to set its division and pass
// it to the boxes.
DB::Ckyn_team_dataPtr fixtureTeam(int id, const std::string& name) {
    auto team = std::make_shared<DB::Ckyn_team_data>();
    team->id = id;
    team->name = DB::DbString(name);
    DB::DAO::kyn_team_data->save(team, false);
    return team;
}

// Only the points are set, not games or wins. In the league the rival leads the club by 12 to 9;
// the cup has a row for the club alone.
void fixtureStanding(int id, int league, int team, int points) {
    auto row = std::make_shared<DB::Ckyn_league_team>();
    row->id = id;
    row->idLeague = league;
    row->idTeam = team;
    row->ranking_score = points;
    DB::DAO::kyn_league_team->save(row, false);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char can hold.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void fillHudMatch(engine::Runtime& runtime) {
    auto club = fixtureTeam(kClubTeam, previewClubName());
    club->current_division = DB::DbString("LeagueSilver");
    auto rival = fixtureTeam(kRivalTeam, "North Wolves");
    savePreviewSeasonLeague(kLeague, "LeagueSilver");
    savePreviewSeasonLeague(kCup, "CorvelCup");
    fixtureStanding(990301, kLeague, kClubTeam, 9);
    fixtureStanding(990302, kLeague, kRivalTeam, 12);
    fixtureStanding(990303, kCup, kClubTeam, 3);
    // Mid-season: the leagues, the HUD's boxes and most of the menu are unlocked.
    int blockId = 990401;
    // Each name becomes its own row with the next id, from 990401 to 990413.
    for (const char* name :
         {"LEAGUES", "HUD_TEAM_INFO", "HUD_NEXT_MATCH", "HUD_MONEY", "HUD_FOLLOWERS", "HUD_TEAM",
          "HUD_TEAM_ECONOMY", "HUD_MARKET", "HUD_CALENDAR", "HUD_LINEUP", "HUD_STRATEGY",
          "HUD_TEAM_MEMBERS", "HUD_PRESSET_INICIATIVE"}) {
        auto block = std::make_shared<DB::CCeo_HistoryBlocks>();
        block->id = blockId++;
        block->id_block = DB::DbString(name);
        DB::DAO::Ceo_HistoryBlocks->save(block, false);
    }

    // Their league match two and a half days from now, in round 3.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    auto match = std::make_shared<DB::Ckyn_league_match_data>();
    match->id = 990501;
    match->idLeague = kLeague;
    match->idTeam1 = kRivalTeam;
    match->idTeam2 = kClubTeam;
    match->round = 3;
    // Without a clock the current time counts as 0. At time 40.25 the match falls at 42.75.
    match->date = (clock ? clock->GetTime() : 0) + 2.5f;
    DB::DAO::kyn_league_match_data->save(match, false);

    // These run after the rows above are saved, so the unlocks and the match are in place if the
    // HUD reads them.
    if (auto* hud = runtime.findObjectOfType<ui::UICEOHUD>(true)) {
        hud->InitTeam();
        hud->InitActionButtons();
        hud->InitMatchCalendar();
    }

    // Both teams' boxes share one type; the one with an initiative slider is given the rival.
    for (auto* box : runtime.findObjectsOfType<ui::UICEOHUD_TeamInfo>(true))
        box->Init(box->iniciativeSlider ? rival : club);
    if (auto* competitions = runtime.findObjectOfType<ui::UICEOHUD_TeamCompetitionsBox>(true))
        competitions->Init(club);
    if (auto* next = runtime.findObjectOfType<ui::UICEOHUDNextMatchInfo>(true)) {
        // UpdateNextMatch takes no argument, so the match has to be set on the box first.
        next->match = match;
        next->UpdateNextMatch();
        next->showPreparation(65);
        if (next->scoutingInfo) next->scoutingInfo->Init();
    }
    // The play prompt as the match day's task change opens it.
    if (auto* prompts = runtime.findObjectOfType<ui::UICEOHUD_PressetsParent>(true)) {
        // Clearing comes before activating; the other way round, the play prompt could be switched
        // off again.
        prompts->disableAll();
        if (prompts->PlayMatchPressetGO) prompts->PlayMatchPressetGO->setActive(true);
        if (ui::UICEOHUD_PressetsPlayMatch* prompt = prompts->pressetPlayMatch.get()) {
            // The name comes from the league type, not from the saved league row, so it has to
            // agree with the LeagueSilver used above.
            ui::setPlainText(
                prompt->leagueName,
                upper(league::KYNTournamentInfo::getLeagueName(DB::KYNLeagueType::LeagueSilver)));
            // The 3 is written by hand and must follow the match's round if that changes.
            ui::setPlainText(prompt->jornadaText,
                             upper(core::LocaleManager::getLiteral("_ui_ceo_jornada")) + " 3");
            ui::setPlainText(prompt->myTeamName, club->name.str());
            ui::setPlainText(prompt->rivalTeamName, rival->name.str());
        }
    }
}

}  // namespace vantaro
