/*
 * Hands four booking steps that follow the club's match to the tournament generator's shared
 * instance, passing the result on unchanged. The methods keep no state and check nothing, so the
 * order of the steps rests with the caller.
 */
#include "match/match_ports.h"

#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"

namespace match {

void LeagueResultBooking::saveMyMatchResult(const MatchCEOResult& result) {
    league::KYNTournamentGenerator::Instance().saveMyMatchResult(result);
}
void LeagueResultBooking::saveGamerMatchResults(const MatchCEOResult& result) {
    league::KYNTournamentGenerator::Instance().saveGamerMatchResults(result);
}
void LeagueResultBooking::generateMailsAndNewsAfterMatch(const MatchCEOResult& result) {
    league::KYNTournamentGenerator::Instance().generateMailsAndNewsAfterMatch(result);
}
void LeagueResultBooking::updateStatusAfterMyMatch(const MatchCEOResult& result) {
    league::KYNTournamentGenerator::Instance().updateStatusAfterMyMatch(result);
}

}  // namespace match
