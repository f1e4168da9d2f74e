/*
 * Moves the club from one season into the pre-season. All the data work happens at once on entry,
 * and after that click events walk through the pre-season, sponsors and move-house screens in that
 * order. A next event names the screen it came from, and that name alone picks the following step,
 * so no progress counter is kept. The state stops after the last screen, at the sponsors screen
 * for a club in the top house, or on a close event.
 */
#include "club/flow/ceo_state_pre_season_start.h"

#include <memory>

#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/season_cycle_helpers.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/time/calendar_date.h"
#include "league/careers/ceo_gamer_progression.h"
#include "league/kyn_tournament_generator.h"

namespace club {

void CEOState_PreSeasonStart::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setSeasonActive(false);
    cleanUp();
    core::screens().close(ui::GUIType::CEO_3DTASKS);
    if (GameMode_CEOTimer* timer = GameMode_CEOTimer::Get())
        timer->setSelectedPressetTask(CEOTimerPresset::Rest);
    // The jump follows cleanUp, which has already cleared the listed event types, so none of their
    // old entries is left to fall due while the clock moves.
    if (core::ScheduleManager* schedule = core::ScheduleManager::Instance.get())
        schedule->jumpToPreseasonStart();
    league::KYNTournamentGenerator::Instance().generatePreSeason();
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
        team->prepareNegotiationsInterseasonFinishingContract();
    league::CEOGamerProgression::Instance().removeMyRetiringGamersInPreseason();
    core::screens().open(ui::GUIType::CEO_START_PRESEASON);
    season_cycle::matchSound();
}

// The team and the structures are dealt with even without a schedule; just the clearing of events
// needs one.
void CEOState_PreSeasonStart::cleanUp() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->cleanTeam();
    DB::CCeo_StructuresDAO::RepairAllStructures();
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    if (!schedule) return;
    // The structures were just repaired: a break due in the weeks the clock jumps over would
    // fall on the pre-season's start.
    using Type = core::CalendarDateType;
    for (Type type : {Type::CEO_SPONSOR_EVENT, Type::FRIENDLY_MATCH, Type::CEO_PLAY_MATCH,
                      Type::CEO_TEAM_DINNER, Type::CEO_TEAM_SLEEP, Type::CEO_TEAM_BREAKFAST,
                      Type::CEO_TEAM_START_TASKS, Type::CEO_BREAK_STRUCTURE})
        schedule->ClearAllEventsOfType(type);
}

void CEOState_PreSeasonStart::ManageEvent(const core::BaseEventPtr& e) {
    if (season_cycle::is<core::ClickedCloseEvent>(e)) {
        stopTask();
        return;
    }
    auto next = std::dynamic_pointer_cast<CEOGUIClickNextEvent>(e);
    if (!next) return;
    if (next->gui == ui::GUIType::CEO_START_PRESEASON) {
        core::screens().close(ui::GUIType::CEO_START_PRESEASON);
        core::screens().open(ui::GUIType::CEO_SPONSORS);
        season_cycle::matchSound();
    } else if (next->gui == ui::GUIType::CEO_SPONSORS) {
        core::screens().close(ui::GUIType::CEO_SPONSORS);
        // A missing house does not count as the top one, so the move-house screen still opens
        // then. With house id 5 the state stops here; with id 4 it goes on to that screen.
        auto house = GameMode_CEO::GetHouseData();
        if (house && house->id == kTopHouseId) {
            stopTask();
            return;
        }
        core::screens().open(ui::GUIType::CEO_MOVEHOUSE);
        season_cycle::matchSound();
    } else if (next->gui == ui::GUIType::CEO_MOVEHOUSE) {
        core::screens().close(ui::GUIType::CEO_MOVEHOUSE);
        stopTask();
    }
}

void CEOState_PreSeasonStart::OnExit() {
    Reset();
    unlockCamera();
}

}  // namespace club
