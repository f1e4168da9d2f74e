/*
 * Opens a new league season. Entry does the bookkeeping in one pass, and its order matters: the
 * season number goes up first, last season's leftovers are cleared next, and then the clock moves
 * before sponsors are paid and leagues generated. Only after that does the start screen open, and
 * its next event is the one event handled here. Leaving the state saves the game.
 */
#include "club/flow/ceo_state_season_start.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/season_cycle_helpers.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/special_stories.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/balance.h"
#include "data/club/season_history.h"
#include "data/club/sponsor_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"
#include "match/kyn_next_match_info.h"

namespace club {
namespace {

// Line-up positions run from 1 to this number, not from 0.
constexpr int kLineUpSize = 5;

core::ScheduleManager* clock() {
    return core::ScheduleManager::Instance.get();
}

// Falls back to season 0 when there is no data manager.
int currentSeason() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->getCurrentSeason() : 0;
}

}  // namespace

void CEOState_SeasonStart::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    core::GameMode_DataManager* data = core::DM::Get();
    if (data) data->setSeasonPending(false);
    lockCamera();
    // This has to precede the steps below: paySponsorQuarters picks sponsors by the current season
    // and recordSeasonHistory writes its row under it, so both must see the new number.
    if (data) data->increaseCurrentSeason();

    // The finances are cleaned in here, ahead of paySponsorQuarters, so the new season's first
    // sponsor money is booked after the cleaning and not before it.
    clearLastSeason();
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (team) {
        float speed = (*DB::DAO::Ceo_GameBalance).gb_avatar_speed.value();
        for (int position = 1; position <= kLineUpSize; ++position)
            if (house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position))
                member->SetAnimationSpeed(speed);
    }
    if (core::ScheduleManager* schedule = clock()) {
        using Type = core::CalendarDateType;
        // Old entries of these types go before prepareClock jumps ahead, so they cannot fall due
        // on the way. Clearing them later could also remove entries added when the calendars are
        // generated.
        for (Type type : {Type::CEO_TEAM_SLEEP, Type::CEO_TEAM_DINNER, Type::CEO_TEAM_BREAKFAST,
                          Type::CEO_TEAM_START_TASKS, Type::CEO_PLAY_MATCH})
            schedule->ClearAllEventsOfType(type);
    }
    if (team) team->setTeamEnergy(kStartEnergy);
    prepareClock();
    paySponsorQuarters();

    league::KYNTournamentGenerator::Instance().generateLeagues();
    if (match::KYNNextMatchInfo* scouting = match::KYNNextMatchInfo::Instance())
        scouting->clearNextMatchInfo();
    if (team) team->checkMailStartSeasonFinishingContracts();
    DB::CCeo_List_SponsorsDAO::GenerateAllSeasonEvents();

    if (data && data->checkResetHistoryTime())
        if (GameMode_CEOHistory* story = GameMode_CEOHistory::Get())
            story->prepareHouseTimeCalendars();
    weeklyEvents().checkWeeklyEvents();

    recordSeasonHistory();
    core::screens().open(ui::GUIType::CEO_START_LEAGUE);
    season_cycle::matchSound();
}

void CEOState_SeasonStart::clearLastSeason() {
    if (GameMode_Finances* finances = GameMode_Finances::Get()) finances->CleanFinances(0);
    DB::CCeo_Team_RelationDAO::ResetPlayersSoldThisSeason();
    DB::CCeo_Special_Characters_Effects_StateDAO::clearAllEffects();
    if (core::ScheduleManager* schedule = clock()) schedule->resetTimeMultiplier(1.0f);
}

// The timer's listeners are taken off for the jump and put back after it, so the timer does not
// react through them to the time passed over. Without a timer the clock still jumps.
void CEOState_SeasonStart::prepareClock() {
    GameMode_CEOTimer* timer = GameMode_CEOTimer::Get();
    if (timer) {
        timer->RemoveListeners();
        timer->SavePressetDB(CEOTimerTask::TeamRest);
        timer->GenerateCalendars();
    }
    if (core::ScheduleManager* schedule = clock()) schedule->jumpToNextMonth();
    if (timer) timer->AddListeners();
}

void CEOState_SeasonStart::paySponsorQuarters() {
    GameMode_Finances* finances = GameMode_Finances::Get();
    if (!finances) return;
    int season = currentSeason();
    // Active sponsors signed for another season are skipped. The others pay a quarter of their
    // season money; the cast to float comes before the division, so 1010 gives 252.5 and no
    // fraction is cut off.
    for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1)) {
        if (sponsor->season != season) continue;
        finances->ProcesarMovimientoDeDinero(FinancesType::Sponsor,
                                             static_cast<float>(sponsor->season_money) / 4.0f,
                                             std::to_string(sponsor->id_sponsor), false, false);
    }
}

void CEOState_SeasonStart::recordSeasonHistory() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    auto division =
        kynTeam ? parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str()) : std::nullopt;
    // A division can only come from a league team, and that only from a team, so beyond this check
    // both pointers are set. A division text that parseEnum does not know ends here as well.
    if (!division) {
        engine::Log::error(
            "The season starts without the club's league team or division: no "
            "season history row");
        return;
    }
    // A club without a sponsor objective still gets its row, with an empty text and objective id
    // 0.
    auto objective = team->GetSponsorObjective();
    DB::CCeo_Season_History_CeoDAO::CreateSeasonStartRow(
        currentSeason(), kynTeam->id.get(), objective ? objective->locale.str() : std::string(),
        objective ? objective->id : 0, *division);
}

void CEOState_SeasonStart::ManageEvent(const core::BaseEventPtr& e) {
    auto next = std::dynamic_pointer_cast<CEOGUIClickNextEvent>(e);
    // Next events from other screens are ignored, so the pending special state is reset only by
    // the start screen's own continue.
    if (!next || next->gui != ui::GUIType::CEO_START_LEAGUE) return;
    core::screens().close(ui::GUIType::CEO_START_LEAGUE);
    GameMode_CEO::setPendingSpecialState(GameMode_CEO::CEOPendingSpecialState::None);
    stopTask();
}

void CEOState_SeasonStart::OnExit() {
    Reset();
    // Closed here as well, since the state may be left without the continue click that closes the
    // screen above.
    core::screens().close(ui::GUIType::CEO_START_LEAGUE);
    unlockCamera();
    DB::SaveGame::AutoSave();
}

}  // namespace club
