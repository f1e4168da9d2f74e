/*
 * Answers each query afresh from the calendar, relation and friendly tables, holding no lists of
 * its own between calls. Dates are floats: the whole part is the day, the fraction the time of
 * day. A caller takes a day from getAvailableFriendlyDays, a rival for it from
 * getAvailableTeamsForDay, and hands both to sendFriendlyMatchRequest, which does not check them
 * again. The row saved there feeds back into the team query, which then leaves that rival out for
 * the week.
 */
#include "league/friendlies/ceo_friendly_match_manager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "base/util/extensions.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/friendly_matches.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_instance.h"
#include "league/kyn_tournament_generator.h"

namespace league {

using core::DayOfWeek;
using core::Extensions;
using core::GameDate;
using core::ScheduleManager;

namespace {

using DB::DAO;
using L = DB::KYNLeagueType;

// 22:00 of the chosen day.
constexpr float kKickOff = 0.9166667f;

// Drops the time of day: 12.92 is day 12.
int wholeDay(float days) {
    return static_cast<int>(std::floor(days));
}

}  // namespace

CEOFriendlyMatchManager& CEOFriendlyMatchManager::Instance() {
    return engine::sceneInstance(instance_, "CEOFriendlyMatchManager");
}

std::vector<int> CEOFriendlyMatchManager::getAvailableFriendlyDays() {
    auto& generator = KYNTournamentGenerator::Instance();
    int edition = DB::league_context::currentSeason();
    int start = wholeDay(DB::league_context::now()) + 1;
    // The season end closes the range of days, so without it no list can be built.
    auto seasonEnd = generator.getStartingDayForLeagueType(L::SeasonEnd, edition);
    if (!seasonEnd) {
        engine::Log::warning("KYN_Calendar has no SeasonEnd row: no day is free for a friendly");
        return {};
    }
    int end = wholeDay(ScheduleManager::GetDateToTime(*seasonEnd));

    // Only matches of these competition types block a day; a type missing here leaves its match
    // days open for friendlies.
    static const L types[] = {L::OstrelQualifiers,     L::OstrelLeague,   L::OstrelFinalPlayoff,
                              L::QuenthQualifiers,     L::QuenthLeague,   L::QuenthFinalPlayoff,
                              L::HalvrenLeague,        L::HalvrenPlayoff, L::ProLeagueFinalLeague,
                              L::ProLeagueFinalPlayoff};
    std::vector<float> dates;
    for (L type : types)
        for (float date : generator.getMatchDates(type, edition))
            if (date > static_cast<float>(start) && date < static_cast<float>(end))
                dates.push_back(date);
    // The dates were gathered type by type, while the sweep below looks only at the front of the
    // queue and needs them in time order.
    std::sort(dates.begin(), dates.end());

    std::deque<float> pending(dates.begin(), dates.end());
    std::vector<int> free;
    // One pass over days and matches together. With start 10, end 14 and matches at 11.8 and 11.9,
    // the free days are 10, 12 and 13.
    for (int day = start; day < end; ++day) {
        // A loop, since several matches can share a day and all of them must go before the next
        // day is compared.
        while (!pending.empty() && wholeDay(pending.front()) < day)
            pending.pop_front();
        if (pending.empty() || wholeDay(pending.front()) > day) free.push_back(day);
    }
    return free;
}

std::vector<DB::Ckyn_team_dataPtr> CEOFriendlyMatchManager::getAvailableTeamsForDay(int day) {
    GameDate date = ScheduleManager::GetTimeToDate(static_cast<float>(day));
    // The week runs from Monday to Sunday around the given day. The added 1.0 keeps Sunday evening
    // inside: if Sunday is day 20, a friendly at 20.92 is still below 21.
    float monday = ScheduleManager::GetDateToTime(Extensions::getWeeksDay(date, DayOfWeek::Monday));
    float sunday = ScheduleManager::GetDateToTime(Extensions::getWeeksDay(date, DayOfWeek::Sunday));
    auto weekFriendlies =
        DAO::kyn_friendly_match_data->fillIf([&](const DB::Ckyn_friendly_match_data& row) {
            return row.date > monday && row.date < sunday + 1.0f;
        });
    std::vector<DB::Ckyn_team_dataPtr> teams;
    for (const auto& relation : *DAO::Ceo_Team_Relation->fill()) {
        // Exactly 50 is not enough; 51 is the first amount that lets a team be asked.
        if (relation->amount <= 50) continue;
        // The answer is not looked at, so a refused request blocks the rival for that week just
        // like an accepted one.
        bool asked =
            std::any_of(weekFriendlies.begin(), weekFriendlies.end(),
                        [&](const auto& row) { return row->id_rival_team == relation->idTeam; });
        if (asked) continue;
        // A relation can point to a team that has no row; it is skipped so that callers get no
        // null entries.
        if (auto team = DAO::kyn_team_data->getByid(relation->idTeam))
            teams.push_back(team);
        else
            engine::Log::warning("Team relation names no league team " +
                                 std::to_string(relation->idTeam));
    }
    return teams;
}

DB::Ckyn_friendly_match_dataPtr CEOFriendlyMatchManager::sendFriendlyMatchRequest(
    const DB::Ckyn_team_data& team, int day) {
    auto row = std::make_shared<DB::Ckyn_friendly_match_data>();
    // Day 12 is stored as about 12.917.
    row->date = static_cast<float>(day) + kKickOff;
    row->id_rival_team = team.id;
    auto relation = DAO::Ceo_Team_Relation->getByidTeam(team.id);
    // request_accepted is not touched on this path, so the refusal rests on the row's initial
    // value.
    if (!relation) {
        engine::Log::warning("The club has no relation with team " + std::to_string(team.id) +
                             ": the friendly is refused");
    } else {
        switch (DB::CCeo_Team_RelationDAO::getRelationType(relation->amount)) {
            case DB::CEOTeamRelationType::EXCELENT:
                row->request_accepted = true;
                break;
            case DB::CEOTeamRelationType::GOOD:
                // Range gives 0 to 99 here, and 0 to 49 are a yes: 50 of 100 values.
                row->request_accepted = engine::Random::Range(0, 100) <= 49;
                break;
            default:
                row->request_accepted = false;
                break;
        }
    }
    // Refusals are saved too; without the row the same rival could be asked again in that week.
    DAO::kyn_friendly_match_data->save(row, true);
    return row;
}

}  // namespace league
