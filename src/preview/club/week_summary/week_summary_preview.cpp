/*
 * Stages a club with a week of data behind it and opens the week summary on it. The opener takes
 * the saved club or makes one, sets the clock to 15 January 2018 at 10:15, and saves the division,
 * money movements, fame change and starters before the screen is shown. The starters' boxes and
 * the sponsor box are then filled by hand on the open screen. The helpers share the fixed id
 * blocks below and the January 2018 dates, so the clock and the rows must move together.
 */
#include "preview/club/week_summary/week_summary_preview.h"

#include "preview/preview_club.h"
#include "preview/preview_league.h"

#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "base/time/game_date.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/finances.h"
#include "data/club/sponsor_state.h"
#include "data/club/stats_change_log.h"
#include "data/club/team_data.h"
#include "data/club/weekly_summary.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "preview/screen_previews.h"
#include "ui/club/week_summary/ui_ceo_week_summary.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

// Blocks a hundred apart keep the rows from meeting: gamers take 991001 to 991005, standings
// 991301 and 991302, contracts 991401 to 991403.
constexpr int kFirstGamer = 991001;
constexpr int kLeague = 991101;
constexpr int kRival = 991201;
constexpr int kStanding = 991301;
constexpr int kFirstContract = 991401;
// One nick for each starter, by index: the loop in starters() runs to 5, so another starter needs
// another nick here.
const char* const kNicks[] = {"Vex", "Nimbo", "Kaia", "Drift", "Osk"};

// Year and month are fixed, so callers vary just the day and the time: timeAt(12, 14) is 12
// January at 14:00.
float timeAt(int day, int hour, int minute = 0) {
    return core::ScheduleManager::GetDateToTime(core::GameDate(2018, 1, day, hour, minute));
}

// The sign of the amount tells income from cost: the sponsor's 1000 comes in, the wages' -600 goes
// out.
void book(int teamId, club::FinancesType type, float amount, float time) {
    DB::CCeo_FinancesDAO::SaveMovement(teamId, type, amount, "", 0, time, false);
}

// The club's team in a Gold division of this season, second of two with 4 wins and 2 defeats.
void standInGold(int teamId) {
    // A team already saved keeps its name and other fields; just its division changes below.
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) {
        team = std::make_shared<DB::Ckyn_team_data>();
        team->id = teamId;
        team->name = DB::DbString(previewClubName());
        DB::DAO::kyn_team_data->save(team, false);
    }
    team->current_division = DB::DbString("LeagueGold");
    auto rival = std::make_shared<DB::Ckyn_team_data>();
    rival->id = kRival;
    rival->name = DB::DbString("North Wolves");
    rival->current_division = DB::DbString("LeagueGold");
    DB::DAO::kyn_team_data->save(rival, false);
    savePreviewSeasonLeague(kLeague, "LeagueGold");
    // Both arrays go by the same index, the rival first. With 6 games each, the rival has 5 wins
    // and 15 points, the club 4 wins and 12.
    const int ids[] = {kRival, teamId};
    const int wins[] = {5, 4};
    for (int i = 0; i < 2; ++i) {
        auto standing = std::make_shared<DB::Ckyn_league_team>();
        standing->id = kStanding + i;
        standing->idLeague = kLeague;
        standing->idTeam = ids[i];
        standing->games_played = 6;
        standing->wins = wins[i];
        standing->defeats = 6 - wins[i];
        standing->ranking_score = 3 * wins[i];
        DB::DAO::kyn_league_team->save(standing, false);
    }
}

std::vector<DB::CGamer_Data_CeoPtr> starters(float today) {
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    for (int i = 0; i < 5; ++i) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = kFirstGamer + i;
        // Positions run from 1 to 5, one gamer on each.
        gamer->natural_position = gamer->current_position = i + 1;
        // The skills move by different steps so that the starters differ: from the first to the
        // last, Skill1 climbs from 50 to 66 while Skill2 falls from 60 to 48.
        gamer->Skill1 = 50 + 4 * i;
        gamer->Skill2 = 60 - 3 * i;
        gamer->Skill3 = 55 + i;
        gamer->Skill4 = 48 + 2 * i;
        gamer->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        // The biography shares the gamer's id, which is what ties the nick to him.
        bio->id = gamer->id.get();
        bio->Nick = DB::DbString(kNicks[i]);
        bio->age = 19 + i;
        bio->id_Country = 1 + i % 3;
        DB::DAO::Character_Bio->save(bio, false);
        // Three gains each, 1.5, 3 and 4.5 units of game time before today.
        for (int day = 1; day <= 3; ++day) {
            auto change = std::make_shared<DB::CCeo_Stats_Change_Log>();
            change->id_gamer = gamer->id.get();
            change->time = today - static_cast<float>(day) * 1.5f;
            // The first starter earns 11, 12 and 13 skill points, 36 in all, and the last 31, 32
            // and 33, which makes 96. The hero points stay above zero too: the lowest is 6 + 2 - 4
            // = 4.
            change->skill_points_earned = 10 + 5 * i + day;
            change->heroe_points_earned = 6 + 2 * day - i;
            // These rows are given no id here, and their save passes true where the rows with a
            // fixed id pass false.
            DB::DAO::Ceo_Stats_Change_Log->save(change, true);
        }
        gamers.push_back(gamer);
    }
    return gamers;
}

// The catalog's first three sponsors signed this season: a main one and two secondaries with
// 1 and 2 events attended and 0 and 3 offered this week.
std::vector<DB::CCeo_Sponsor_StatePtr> sponsorContracts() {
    std::vector<DB::CCeo_Sponsor_StatePtr> contracts;
    core::GameMode_DataManager* data = core::DM::Get();
    // Indexed by k, so both arrays need an entry for each contract the loop can sign.
    const int assisted[] = {0, 1, 2}, created[] = {0, 0, 3};
    int k = 0;
    for (const auto& sponsor : *DB::DAO::Ceo_List_Sponsors->fill()) {
        // A null row ends the walk instead of being skipped, and a short catalog gives fewer than
        // three contracts.
        if (!sponsor || k == 3) break;
        auto state = std::make_shared<DB::CCeo_Sponsor_State>();
        state->id = kFirstContract + k;
        state->id_sponsor = sponsor->id;
        state->season = data ? data->getCurrentSeason() : 0;
        state->active = 1;
        state->contract_years = 1;
        state->is_main_sponsor = k == 0 ? 1 : 0;
        state->team_relation = 60.0f - 10.0f * static_cast<float>(k);
        state->games_played = 6;
        state->games_winned = 4;
        // The season's totals cover the week's counts set below: the third contract has 4 events
        // created and 3 attended, of which 3 and 2 fall in this week.
        state->events_created = 2 + k;
        state->events_assisted = 1 + k;
        state->season_money = sponsor->seasson_money;
        state->objective = sponsor->id_objective;
        // The bonuses as signing books them (the catalog's objective money without a club).
        state->bonus_winrate = sponsor->bonus_ratio;
        // Just the main contract gets the objective's bonus; the secondaries keep the field's
        // default.
        if (k == 0) {
            club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
            state->bonus_main_objective =
                team ? team->GetSponsorObjectiveAccomplishedMoney(sponsor->id)
                     : sponsor->objective_money;
        }
        state->this_week_events_assisted = assisted[k];
        state->this_week_events_created = created[k];
        DB::DAO::Ceo_Sponsor_State->save(state, false);
        contracts.push_back(state);
        ++k;
    }
    return contracts;
}

}  // namespace

// Rows first, screen second: whatever the screen reads while opening is already saved, except the
// sponsor contracts, which are made at the end.
void openWeekSummaryPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    // Zero means that no club is saved; a club row with id 1 then stands in, and standInGold gives
    // it a team row of the same id.
    int teamId = DB::league_context::clubTeamId();
    if (teamId == 0) {
        auto club = std::make_shared<DB::CCeo_Team_Data>();
        club->id = teamId = 1;
        club->name = DB::DbString(previewClubName());
        DB::DAO::Ceo_Team_Data->save(club, false);
    }
    // The main scene keeps no clock: the preview stands one on the 15th.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // A clock that already runs is kept, but its date is still moved to the 15th below.
    if (!clock) {
        clock = core::ScheduleManager::CreatePersistent();
        core::ScheduleManager::Instance = clock;
    }
    clock->setCurrentDate(core::GameDate(2018, 1, 15, 10, 15));
    // The same moment as the clock's date, so the starters' gains count back from it.
    const float today = timeAt(15, 10, 15);
    standInGold(teamId);
    using club::FinancesType;
    // The week's five movements net to -150: 1000 - 600 - 200 - 300 - 50. The sponsor's at 10:12
    // on the 8th and the wages at 10:11 on the 15th sit on the week's two edges, so a bound moved
    // by one minute shows in the total.
    book(teamId, FinancesType::Sponsor, 1000, timeAt(8, 10, 12));
    book(teamId, FinancesType::SalarioJugadores, -600, timeAt(15, 10, 11));
    book(teamId, FinancesType::SalarioEmpleados, -200, timeAt(15, 10, 11));
    book(teamId, FinancesType::Alquiler, -300, timeAt(15, 10, 11));
    book(teamId, FinancesType::Comida, -50, timeAt(12, 14));
    // Outside the week: the day before and the minute after.
    book(teamId, FinancesType::Bonus, 900, timeAt(8, 10, 11));
    // One minute after the wages; counted by mistake, it would turn the -150 into -220.
    book(teamId, FinancesType::Comida, -70, timeAt(15, 10, 12));
    auto summary = DB::DAO::Ceo_Weekly_Summary_State->GetSummary();
    // A saved summary is reused with just its fame changed; row 1 is made when there is none.
    if (!summary) {
        summary = std::make_shared<DB::CCeo_Weekly_Summary_State>();
        summary->id = 1;
    }
    summary->fame_difference = -12;
    DB::DAO::Ceo_Weekly_Summary_State->save(summary, false);
    auto gamers = starters(today);

    manager->ShowGUI(ui::GUIType::CEO_WEEK_SUMMARY);
    ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_WEEK_SUMMARY);
    // The cast gives null for a missing loader as well as for another kind of screen, and the
    // boxes are then left alone.
    auto* screen = dynamic_cast<ui::UICEOWeekSummary*>(loader ? loader->screen.get() : nullptr);
    if (!screen) return;
    // The main scene has no club house members: the starters' boxes are filled here.
    for (size_t i = 0; i < screen->gamersBox.size() && i < gamers.size(); ++i)
        screen->gamersBox[i]->Init(gamers[i]);
    // The contracts are made and saved only when the box exists, and they reach it as this list.
    if (screen->sponsorBox) screen->sponsorBox->Show(sponsorContracts());
}

namespace {

// The week summary of the fixture club.
const ScreenPreview kCeoWeekSummaryPreview{
    ui::GUIType::CEO_WEEK_SUMMARY,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openWeekSummaryPreview(); }};

}  // namespace

}  // namespace vantaro
