/*
 * Answers the league rules' two questions from KYNNextMatchInfo: the rival row by a static call,
 * the initiative through its instance.
 */
#include "match/match_league_port.h"

#include "data/league/teams.h"
#include "match/kyn_next_match_info.h"

namespace match {

std::shared_ptr<DB::Ckyn_team_data> MatchLeaguePort::GetRivalTeamData() {
    return KYNNextMatchInfo::GetRivalTeamData();
}

int MatchLeaguePort::getCeoRivalIniciative() {
    return KYNNextMatchInfo::Instance()->getCeoRivalIniciative();
}

}  // namespace match
