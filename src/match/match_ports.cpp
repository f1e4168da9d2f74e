#include "match/match_ports.h"

#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"

void LeagueResultBooking::saveMyMatchResult(const MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().saveMyMatchResult(result);
}
void LeagueResultBooking::saveGamerMatchResults(const MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().saveGamerMatchResults(result);
}
void LeagueResultBooking::generateMailsAndNewsAfterMatch(const MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().generateMailsAndNewsAfterMatch(result);
}
void LeagueResultBooking::updateStatusAfterMyMatch(const MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().updateStatusAfterMyMatch(result);
}
