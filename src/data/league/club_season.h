#pragma once

// The club's current season as the sponsor rules see it: its current leagues, the dates of the
// first and last match of the first of them, and its own league matches in a time window.

#include <memory>
#include <optional>
#include <vector>

#include "base/time/game_date.h"

namespace DB {

class Ckyn_league_data;
class Ckyn_league_match_data;

namespace club_season {

// The club's league team id: the club team's, else the first club row's; 0 without either.
int clubTeamId();
// The unfinished leagues in which the club has a standings row, in standings order.
std::vector<std::shared_ptr<Ckyn_league_data>> myCurrentLeagues();
// Date of the earliest and of the latest match of the first current league; none without one.
std::optional<core::GameDate> seasonStartDate();
std::optional<core::GameDate> seasonEndDate();
// (end - now) / (end - start) in days, not clamped; 0 for a season whose ends coincide or
// that cannot be found.
double restingTimePercentage();
// The club's league matches with low < date <= high, in table order.
std::vector<std::shared_ptr<Ckyn_league_match_data>> clubMatches(float low, float high);

}  // namespace club_season
}  // namespace DB
