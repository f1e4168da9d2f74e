/*
 * Fast-forwards to the end of the season. Entry fixes the start and end of the span in game days
 * and shows them in a time-lapse screen; updates count down real seconds and then stop the task.
 * The matches are decided and the clock is moved only in OnExit, so leaving before the countdown
 * ends plays out the season too.
 */
#include "club/flow/ceo_state_season_time_lapse.h"

#include <cmath>
#include <memory>

#include "base/time/game_date.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "base/util/list_sort.h"
#include "club/flow/flow_ports.h"
#include "core/screens/dayflow_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/calendars.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"

namespace club {
namespace {

constexpr int kSeasonEndHour = 9;
constexpr int kSecondHalfMonth = 7;

core::ScheduleManager* clock() {
    return core::ScheduleManager::Instance.get();
}

}  // namespace

std::optional<float> CEOState_SeasontimeLapse::seasonEndTime(float now) {
    auto row = DB::DAO::KYN_Calendar->getByleague_type(enumName(DB::KYNLeagueType::SeasonEnd));
    if (!row) return std::nullopt;
    auto weekday = parseEnum<core::DayOfWeek>(row->day_of_week.str());
    if (!weekday) return std::nullopt;
    core::GameDate today = core::ScheduleManager::GetTimeToDate(now);
    // For example, in September the search starts at 1 July. If that is a Tuesday and the row says
    // Monday, the loop stops at 7 July; 20 starting weeks add 140 days, which gives 24 November at
    // 9:00. The loop takes six steps at most.
    core::GameDate day(today.year(), today.month() >= kSecondHalfMonth ? kSecondHalfMonth : 1, 1);
    while (day.dayOfWeek() != *weekday)
        day = day.addDays(1);
    core::GameDate end = day.addDays(row->starting_week * 7.0).addHours(kSeasonEndHour);
    return core::ScheduleManager::GetDateToTime(end);
}

void CEOState_SeasontimeLapse::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    timeCounting = true;
    realTimeCount = kRealSeconds;
    core::ScheduleManager* schedule = clock();
    startRealTime = schedule ? schedule->GetTime() : 0.0f;
    std::optional<float> end = seasonEndTime(startRealTime);
    if (!end)
        engine::Log::error(
            "No SeasonEnd calendar row with a weekday: the season time-lapse "
            "decides nothing and keeps the clock");
    // Without an end both times are equal, so playOutSeason decides no match and adds zero
    // minutes.
    endRealTime = end.value_or(startRealTime);
    core::screens().open(core::SeasonTimeLapseRequest{kRealSeconds, startRealTime, endRealTime});
}

void CEOState_SeasontimeLapse::OnUpdate(float dt) {
    if (!timeCounting) return;
    realTimeCount -= dt;
    if (realTimeCount > 0.0f) return;
    timeCounting = false;
    stopTask();
}

void CEOState_SeasontimeLapse::OnExit() {
    // Reset clears the countdown flag but not startRealTime and endRealTime, which playOutSeason
    // still needs below.
    Reset();
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
        DB::SheetKey::ceo_pending_end_season_timelapse)
        ->Value = 0;
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE_SEASON);
    unlockCamera();
    playOutSeason(startRealTime, endRealTime);
}

void CEOState_SeasontimeLapse::playOutSeason(float from, float to) {
    league::KYNTournamentGenerator& generator = league::KYNTournamentGenerator::Instance();
    auto& matches = *DB::DAO::kyn_league_match_data;
    // The clock itself stands still during this loop; t plays its part. A span of two and a half
    // hours gives two passes, at from and one hour later, because the half hour left after that is
    // too short.
    for (float t = from; to - t > kOneHour; t += kOneHour) {
        // Undecided matches are fetched anew for each hour, so whatever the previous hour's
        // results changed is taken into account.
        auto due = matches.fillByidTeamWinner(0);
        std::erase_if(due, [t](const auto& match) { return !(match->date <= t); });
        core::ListSort::sort(due, [](const auto& a, const auto& b) {
            return a->date < b->date ? -1 : (b->date < a->date ? 1 : 0);
        });
        // The winner is checked again because the list was built before the earlier matches in it
        // were resolved.
        for (const auto& match : due)
            if (match->idTeamWinner == 0) generator.resolveAIMatch(match, true);
    }
    // A target behind the clock would replay day changes: the clock never goes back.
    int minutes = DB::truncToInt((to - from) * 24.0f * 60.0f);
    if (minutes < 0) minutes = 0;
    // Times are in days, so a span of 0.5 becomes 720 minutes. The clock moves only after the
    // matches are decided.
    if (core::ScheduleManager* schedule = clock()) schedule->AddMinutesHard(minutes, true);
}

}  // namespace club
