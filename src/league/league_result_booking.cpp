/*
 * Passes the match engine's booking calls unchanged to the KYNTournamentGenerator singleton, so
 * the engine needs to know only the MatchResultPort interface. The class has no state of its own.
 * processEndMatch takes the fixture row, while the other calls take the match result.
 */
#include "league/league_result_booking.h"

#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"

namespace league {

void LeagueResultBooking::saveMyMatchResult(const match::MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().saveMyMatchResult(result);
}
void LeagueResultBooking::saveGamerMatchResults(const match::MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().saveGamerMatchResults(result);
}
void LeagueResultBooking::generateMailsAndNewsAfterMatch(const match::MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().generateMailsAndNewsAfterMatch(result);
}
void LeagueResultBooking::updateStatusAfterMyMatch(const match::MatchCEOResult& result) {
    KYNTournamentGenerator::Instance().updateStatusAfterMyMatch(result);
}
void LeagueResultBooking::processEndMatch(const DB::Ckyn_league_match_dataPtr& fixture) {
    KYNTournamentGenerator::Instance().processEndMatch(fixture);
}

}  // namespace league
