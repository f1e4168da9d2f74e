// The club's current season from its fixtures: its start, end and the share still ahead.

#include <algorithm>

#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/ports/clock_port.h"

using core::GameDate;

namespace DB {
namespace {

// The earliest (latest) match date of the club's first current league.
std::optional<float> firstLeagueMatchDate(bool latest) {
    // A league finished or not joined yields no date, since only unfinished leagues from the
    // club's standings rows count. With several of them, the first in standings-row order decides
    // alone.
    auto leagues = Ckyn_league_dataDAO::getMyCurrentLeagues();
    if (leagues.empty()) return std::nullopt;
    auto matches = DAO::kyn_league_match_data->fillByidLeague(leagues.front()->id);
    if (matches.empty()) return std::nullopt;
    // Both iterators can be dereferenced because the empty list has already returned above.
    auto [first, last] =
        std::minmax_element(matches.begin(), matches.end(),
                            [](const auto& a, const auto& b) { return a->date < b->date; });
    return latest ? (*last)->date : (*first)->date;
}

}  // namespace

std::optional<GameDate> CKYN_CalendarDAO::GetCurrentSeasonStartDate() {
    auto date = firstLeagueMatchDate(false);
    if (!date) return std::nullopt;
    return base::port<DB::ClockPort>().GetTimeToDate(*date);
}

std::optional<GameDate> CKYN_CalendarDAO::GetCurrentSeasonEndDate() {
    auto date = firstLeagueMatchDate(true);
    if (!date) return std::nullopt;
    return base::port<DB::ClockPort>().GetTimeToDate(*date);
}

double CKYN_CalendarDAO::GetCurrentSeasonRestingTimePercentage() {
    auto start = firstLeagueMatchDate(false);
    auto end = firstLeagueMatchDate(true);
    // Equal ends, such as a single match, would make the divisor below zero.
    if (!start || !end || *end == *start) return 0;
    double now = league_context::now();
    // With a start of 10, an end of 50 and now at 20, this gives 30 / 40 = 0.75. Nothing is
    // clamped: now at 0 gives 1.25, and now at 60 gives -0.25.
    return (static_cast<double>(*end) - now) / (static_cast<double>(*end) - *start);
}

}  // namespace DB
