/*
 * Works out the club's season from the stored tables and the ports. The club's team id selects its
 * standings rows, these lead to its unfinished leagues, and the matches of the first such league
 * give the season's two ends. The remaining share is computed from those ends and the clock.
 * Nothing is cached, so each call reads the tables again and follows any change in them.
 */
#include "data/league/club_season.h"

#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"

using core::GameDate;

namespace DB::club_season {

int clubTeamId() {
    if (auto* team = base::port<DB::ClubPort>().team()) return team->TeamId();
    auto rows = DAO::Ceo_Team_Data->fill();
    if (!rows->empty()) return rows->front()->id.get();
    return 0;
}

std::vector<std::shared_ptr<Ckyn_league_data>> myCurrentLeagues() {
    std::vector<std::shared_ptr<Ckyn_league_data>> out;
    int teamId = clubTeamId();
    for (const auto& standing : DAO::kyn_league_team->fillByidTeam(teamId)) {
        auto league = DAO::kyn_league_data->getByid(standing->idLeague);
        // A standings row can outlive its league, so a missing league is skipped like a finished
        // one.
        if (league && !league->finished) out.push_back(league);
    }
    return out;
}

namespace {

// The earliest (or latest) match time of the first current league.
std::optional<float> firstLeagueMatchTime(bool latest) {
    auto leagues = myCurrentLeagues();
    if (leagues.empty()) return std::nullopt;
    // Stays empty when the league has no matches, which callers must tell apart from a date. For
    // dates 12, 8 and 20 the earliest goes 12, 8 and the latest 12, 20.
    std::optional<float> best;
    for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(leagues.front()->id)) {
        if (!best || (latest ? match->date > *best : match->date < *best)) best = match->date;
    }
    return best;
}

}  // namespace

std::optional<GameDate> seasonStartDate() {
    auto time = firstLeagueMatchTime(false);
    if (!time) return std::nullopt;
    return base::port<DB::ClockPort>().GetTimeToDate(*time);
}

std::optional<GameDate> seasonEndDate() {
    auto time = firstLeagueMatchTime(true);
    if (!time) return std::nullopt;
    return base::port<DB::ClockPort>().GetTimeToDate(*time);
}

double restingTimePercentage() {
    auto start = seasonStartDate();
    auto end = seasonEndDate();
    // The clock must be running before its current date is read below.
    if (!start || !end || !base::port<DB::ClockPort>().running()) return 0;
    double now =
        base::port<DB::ClockPort>().GetDateToTime(base::port<DB::ClockPort>().CurrentDate());
    double s = base::port<DB::ClockPort>().GetDateToTime(*start);
    double e = base::port<DB::ClockPort>().GetDateToTime(*end);
    if (e == s) return 0;
    return (e - now) / (e - s);
}

std::vector<std::shared_ptr<Ckyn_league_match_data>> clubMatches(float low, float high) {
    std::vector<std::shared_ptr<Ckyn_league_match_data>> out;
    int teamId = 0;
    if (auto* team = base::port<DB::ClubPort>().team()) teamId = team->TeamId();
    // The lower bound is excluded so that adjoining windows count a match once: one dated 7
    // belongs to (0, 7] and not to (7, 14].
    for (const auto& match : DAO::kyn_league_match_data->fillByTeam(teamId))
        if (low < match->date && match->date <= high) out.push_back(match);
    return out;
}

}  // namespace DB::club_season
