// Money, time, the team's bars and the club's values.

#include <algorithm>
#include <cmath>

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "debug/cheats/cheat_screens.h"
#include "debug/cheats/club_cheats.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"

namespace debug {

namespace {

// One press moves a bar by this amount; fillBar adds it to bars 2 to 5, while emptyBar needs it
// only for bar 2.
constexpr float kBarStep = 100;

club::GameMode_CEOTeam* team() {
    return club::GameMode_CEOTeam::Get();
}

}  // namespace

// The amount is booked through the finances component as a movement, with its sign kept, instead
// of writing a balance directly.
void ClubCheats::changeMoney(float amount) {
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(club::FinancesType::All, amount, "", false, true);
}

void ClubCheats::addHour() {
    if (core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->CheatFunction_AdvanceHours(1);
}

// First settles the matches that fall due within the skipped days, then waits a frame and moves
// the clock. Time counts in days, so at 12.5 with remainingDays 3 the limit is 15.5, and a match
// dated 15.2 is won while one dated 15.8 is left.
engine::Routine ClubCheats::addDayAuto(int remainingDays, DB::KYNLeagueType type) {
    const float limit = core::ScheduleManager::CurrentTime() + static_cast<float>(remainingDays);
    // Due matches are gathered before the first one is won, so the walk over the query result is
    // over before winners start to change.
    std::vector<DB::Ckyn_league_match_dataPtr> due;
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByidTeamWinner(0))
        if (match && match->date <= limit) due.push_back(match);
    // Matches are won in date order; equal dates keep the order in which the table gave them.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
    auto& tournaments = league::KYNTournamentGenerator::Instance();
    for (const auto& match : due)
        tournaments.TEST__winMyAIMatch(match);

    // A value of -1 is a special request: it becomes 0 days when the next match belongs to a
    // competition of the given type. An unreadable type never equals it, and then the value is
    // passed on unchanged.
    if (remainingDays == -1) {
        auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
        auto competition = next ? DB::DAO::kyn_league_data->getByid(next->idLeague) : nullptr;
        if (competition &&
            parseEnum<DB::KYNLeagueType>(competition->type.str(), true) == std::optional(type))
            remainingDays = 0;
    }
    co_await engine::nextFrame();
    // The instance is looked up after the wait, since it may have gone during the frame in
    // between.
    if (core::ScheduleManager::Instance) {
        core::ScheduleManager::Instance->CheatFunction_AdvanceDays(remainingDays);
        engine::Log::info("CHEAT TIME: " +
                          core::ScheduleManager::Instance->CurrentDate().toString());
    }
    for (ui::GUIType screen :
         {ui::GUIType::CEO_MATCH_RESULT, ui::GUIType::CEO_PREMATCH, ui::GUIType::CEO_WEEK_SUMMARY})
        closeScreen(screen);
}

// Bar 1 is set straight to 100, while the others grow by one step from their present value: 250
// training points become 350. A number outside 1 to 5 changes nothing.
void ClubCheats::fillBar(int bar) {
    club::GameMode_CEOTeam* club = team();
    if (!club) return;
    switch (bar) {
        case 1:
            club->setTeamEnergy(100);
            break;
        case 2:
            club->AddFollowersHype(kBarStep);
            break;
        case 3:
            club->setTrainingPoints(club->TrainingPoints() + kBarStep);
            break;
        case 4:
            club->setIniciative(club->Iniciative() + kBarStep);
            break;
        case 5:
            club->setScoutingPoints(club->ScoutingPoints() + kBarStep);
            break;
        default:
            break;
    }
}

void ClubCheats::emptyBar(int bar) {
    club::GameMode_CEOTeam* club = team();
    if (!club) return;
    switch (bar) {
        case 1:
            club->setTeamEnergy(0);
            break;
        // Hype is reached through a relative call, so this bar drops by one step where the others
        // are set to 0.
        case 2:
            club->AddFollowersHype(-kBarStep);
            break;
        case 3:
            club->setTrainingPoints(0);
            break;
        case 4:
            club->setIniciative(0);
            break;
        case 5:
            club->setScoutingPoints(0);
            break;
        default:
            break;
    }
}

void ClubCheats::changeTeamConfidence(int difference) {
    if (core::GameMode_DataManager* data = core::DM::Get()) data->ChangeTeamConfidence(difference);
}

// The change applies to sponsors whose state row has active equal to 1; other rows keep their
// relation.
void ClubCheats::changeSponsorRelations(float difference) {
    core::GameMode_DataManager* data = core::DM::Get();
    if (!data) return;
    for (const auto& state : *DB::DAO::Ceo_Sponsor_State->fill())
        if (state && state->active == 1) data->ChangeTeamRelation(*state, difference);
}

void ClubCheats::increaseFame() {
    club::GameMode_CEOTeam* club = team();
    if (!club) return;
    const int followers = club->TeamFollowers();
    // Growth is a tenth of the followers, rounded down, but at least 100: 2559 gives 255 and ends
    // at 2814, while 400 gives 40, is raised to 100 and ends at 500. The minimum also lets a team
    // with 0 followers grow.
    const int tenth = static_cast<int>(std::floor(followers / 10.0));
    club->TeamFollowers(followers + std::max(tenth, 100));
}

void ClubCheats::addCEOExperience() {
    if (club::GameMode_CEOTeam* club = team()) club->AddCEOExperience(80);
}

void ClubCheats::markCheatsUsed() {
    if (auto row =
            core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::user_made_cheats))
        row->Value = 1;
}

}  // namespace debug
