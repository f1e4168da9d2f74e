/*
 * Closes a league season: the prize is booked on entry, then next events lead from the league
 * results to the sponsor results and on to the pre-season event. The prize depends on the division
 * the club played in, so it is booked before the last step changes the divisions. A close event
 * stops the state early and leaves that last step undone.
 */
#include "club/flow/ceo_state_season_end.h"

#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/season_cycle_helpers.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/catalog_util.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/kyn_team_inscriber.h"

namespace club {

void CEOState_SeasonEnd::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    core::screens().open(ui::GUIType::CEO_END_LEAGUE);
    season_cycle::matchSound();
    bookLeaguePrize();
}

void CEOState_SeasonEnd::bookLeaguePrize() {
    core::GameMode_DataManager* data = core::DM::Get();
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    GameMode_Finances* finances = GameMode_Finances::Get();
    if (!data || !team || !finances) return;
    int season = data->getCurrentSeason();
    auto booked = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(kPrizeSeasonKey);
    // The sheet stores its value as a float, so it is truncated before the comparison. With 3
    // stored, entering again in season 3 returns here, while season 4 goes on to book its prize.
    if (DB::truncToInt(booked->Value) == season) return;
    auto kynTeam = team->KynTeam();
    if (!kynTeam) {
        engine::Log::error("The league ends without the club's league team: no prize");
        return;
    }
    for (const auto& league :
         DB::DAO::kyn_league_data->fillBytype(kynTeam->current_division.str())) {
        // The division's leagues of other seasons are passed over; the first one of the current
        // season is paid and ends the search.
        if (league->edition != season) continue;
        int prize = DB::Ckyn_league_dataDAO::getMyRewardInLeague(*league);
        finances->ProcesarMovimientoDeDinero(FinancesType::Torneo, static_cast<float>(prize),
                                             std::to_string(league->id), false, true);
        // The season is marked only once the money has been booked. The error paths leave the old
        // mark in place, so a later entry in the same season tries again.
        booked->Value = static_cast<float>(season);
        return;
    }
    engine::Log::error("The league ends without a " + kynTeam->current_division.str() +
                       " league of season " + std::to_string(season) + ": no prize");
}

void CEOState_SeasonEnd::ManageEvent(const core::BaseEventPtr& e) {
    if (season_cycle::is<core::ClickedCloseEvent>(e)) {
        stopTask();
        return;
    }
    auto next = std::dynamic_pointer_cast<CEOGUIClickNextEvent>(e);
    if (!next) return;
    if (next->gui == ui::GUIType::CEO_END_LEAGUE) {
        core::screens().close(ui::GUIType::CEO_END_LEAGUE);
        core::screens().open(ui::GUIType::CEO_SPONSOR_RESULTS);
        season_cycle::matchSound();
    } else if (next->gui == ui::GUIType::CEO_SPONSOR_RESULTS) {
        core::screens().close(ui::GUIType::CEO_SPONSOR_RESULTS);
        // Sponsor events are cleared only after their results screen is closed, and the divisions
        // change before the controller is told to start the pre-season.
        DB::CCeo_Sponsor_EventDAO::clearAllSponsorEvents();
        league::KYNTeamInscriber::changeTeamsDivision();
        sendToController(std::make_shared<CEOShowStartPreseasonEvent>());
    }
}

}  // namespace club
