#pragma once

// The match being played: both teams, its kind, its fixture or friendly row and the per-lane
// statistics of both sides.

#include <memory>

#include "data/hub/table_fwd.h"
#include "match/match_enums.h"

namespace match {

// Counted for the side that attacks.
struct CEOMatchDataAnalysisLane {
    int attacksAmount = 0;
    int attacksWon = 0;
    int nexusDamage = 0;
};

// The dragon lane has no entry.
struct CEOMatchDataAnalysisLaneTeam {
    CEOMatchDataAnalysisLane topAnalysis;
    CEOMatchDataAnalysisLane midAnalysis;
    CEOMatchDataAnalysisLane botAnalysis;

    // The record of a tower lane; none for the dragon lane.
    CEOMatchDataAnalysisLane* lane(LaneFight laneFight);
};

struct CEOMatchDataAnalysis {
    CEOMatchDataAnalysisLaneTeam playerTeam;
    CEOMatchDataAnalysisLaneTeam rivalTeam;
};

class CEOMatchData {
  public:
    // Outside the CEO_MATCH game type the club is whichever fixture side holds its team id;
    // otherwise the fixture's first team is the club's side.
    CEOMatchData(DB::Ckyn_league_match_dataPtr fixture, CEOMatchType type);
    // The club against the friendly row's rival.
    explicit CEOMatchData(DB::Ckyn_friendly_match_dataPtr friendly);

    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    CEOMatchType matchType = CEOMatchType::LEAGUE_MATCH;
    DB::Ckyn_league_match_dataPtr leagueMatch;
    DB::Ckyn_friendly_match_dataPtr friendlyMatch;
    CEOMatchDataAnalysis analysis;
};
using CEOMatchDataPtr = std::shared_ptr<CEOMatchData>;

}  // namespace match
