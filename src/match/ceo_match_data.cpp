/*
 * Sets up a match's two sides from a league fixture or a friendly row, so that myTeam is the
 * club's side whatever its place in the fixture, and picks out a lane's statistics record.
 */
#include "match/ceo_match_data.h"

#include "base/game_type.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/teams.h"
#include "match/match_ports.h"

namespace match {

using core::CurrentGameType;
using core::GameType;

namespace {

DB::Ckyn_team_dataPtr leagueTeam(int id) {
    return DB::DAO::kyn_team_data->getByid(id);
}

}  // namespace

CEOMatchDataAnalysisLane* CEOMatchDataAnalysisLaneTeam::lane(LaneFight laneFight) {
    switch (laneFight) {
        case LaneFight::TOP_LANE:
            return &topAnalysis;
        case LaneFight::MID_LANE:
            return &midAnalysis;
        case LaneFight::BOTTOM_LANE:
            return &botAnalysis;
        default:
            return nullptr;
    }
}

CEOMatchData::CEOMatchData(DB::Ckyn_league_match_dataPtr fixture, CEOMatchType type)
    : matchType(type), leagueMatch(std::move(fixture)) {
    // Tests the member because the parameter has been moved from; without a fixture both teams
    // stay unset.
    if (!leagueMatch) return;
    // The club counts as second when its id differs from idTeam1: for club 7 in a fixture of 3
    // against 7, myTeam is 7 and rivalTeam 3.
    bool clubIsSecond = CurrentGameType::get() != GameType::CEO_MATCH &&
                        base::port<MatchClubPort>().teamId() != leagueMatch->idTeam1;
    myTeam = leagueTeam(clubIsSecond ? leagueMatch->idTeam2 : leagueMatch->idTeam1);
    rivalTeam = leagueTeam(clubIsSecond ? leagueMatch->idTeam1 : leagueMatch->idTeam2);
}

CEOMatchData::CEOMatchData(DB::Ckyn_friendly_match_dataPtr friendly)
    : matchType(CEOMatchType::FRIENDLY_MATCH), friendlyMatch(std::move(friendly)) {
    myTeam = base::port<MatchClubPort>().kynTeam();
    if (friendlyMatch) rivalTeam = leagueTeam(friendlyMatch->id_rival_team);
}

}  // namespace match
