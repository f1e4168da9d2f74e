// Matches decided without play: the computer teams' due matches, a single match by weights or
// coin toss, and the club's own match won or lost at once.

#include <cmath>

#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "league/kyn_tournament_generator.h"
#include "league/module_kyn_manager.h"

namespace league {

namespace {

using DB::DAO;

// Writes only the winner and the scores into the row; the caller must pass it to processEndMatch
// afterwards for anything to be booked. The winner's score is 2 and the loser's is drawn.
void setResult(DB::Ckyn_league_match_data& match, bool team1Wins) {
    if (team1Wins) {
        match.idTeamWinner = match.idTeam1;
        match.scoreTeam1 = 2;
        match.scoreTeam2 = engine::Random::Range(0, 2);
    } else {
        match.idTeamWinner = match.idTeam2;
        match.scoreTeam1 = engine::Random::Range(0, 2);
        match.scoreTeam2 = 2;
    }
}

}  // namespace

float KYNTournamentGenerator::getAIMatchWeight(const DB::Ckyn_team_data& team,
                                               const DB::Ckyn_team_data& rival) {
    float R = DAO::Ceo_GameBalance->gb_ia_team_ranking_ponderator.value();
    float L = DAO::Ceo_GameBalance->gb_ia_team_level_ponderator.value();
    // Equal rankings give an exponent of 1. Ranking 1 against 13 gives (12 + 12) / 12 = 2, and the
    // rival's own weight gets 0, which reduces its ranking factor to 1.
    float exponent =
        (static_cast<float>(rival.natural_ranking - team.natural_ranking) + 12.0f) / 12.0f;
    return std::pow(R, exponent) * std::pow(team.calculated_avg, L);
}

// The true passed on matters only if the club is in a listed match, which it then loses. The
// calendar is prepared last, when the due matches have been decided.
void KYNTournamentGenerator::resolveMatches() {
    for (const auto& league : DB::Ckyn_league_dataDAO::getCurrentLeagues())
        for (const auto& match : DB::Ckyn_league_dataDAO::getCurrentIAMatches(*league))
            resolveAIMatch(match, true);
    // One entry on the next computer match day, as the league module keeps it.
    Module_KYNManager::prepareCalendars();
}

// Decides a match by one of two ways and books it at once. The club's own match never uses the
// weights: it is a coin toss, or a certain loss with forceMyLose.
void KYNTournamentGenerator::resolveAIMatch(const DB::Ckyn_league_match_dataPtr& match,
                                            bool forceMyLose) {
    if (!match) return;
    int a = engine::Random::Range(0, 2);
    int clubId = DB::league_context::clubTeamStateId();
    bool clubIsTeam1 = clubId != 0 && match->idTeam1 == clubId;
    bool clubIsTeam2 = clubId != 0 && match->idTeam2 == clubId;
    bool team1Wins;
    if (clubIsTeam1 || clubIsTeam2) {
        // With forceMyLose, the club as team 1 makes both halves false, so team 2 wins; as team 2
        // it makes the second half true, so team 1 wins. Without it only the coin counts.
        team1Wins = (a == 0 && !(forceMyLose && clubIsTeam1)) || (forceMyLose && clubIsTeam2);
    } else {
        auto team1 = DAO::kyn_team_data->getByid(match->idTeam1);
        auto team2 = DAO::kyn_team_data->getByid(match->idTeam2);
        if (!team1 || !team2) {
            engine::Log::warning("resolveAIMatch: match " + std::to_string(match->id) +
                                 " names a team that does not exist; decided by coin toss");
            team1Wins = a == 0;
        } else {
            float w1 = getAIMatchWeight(*team1, *team2);
            float w2 = getAIMatchWeight(*team2, *team1);
            // Each team owns a stretch of the range as long as its weight: with w1 = 3 and w2 = 1,
            // team 1 wins for x below 3 out of 4.
            float x = engine::Random::Range(0.0f, w1 + w2);
            team1Wins = x < w1;
        }
    }
    setResult(*match, team1Wins);
    processEndMatch(match);
}

void KYNTournamentGenerator::TEST__winMyAIMatch(const DB::Ckyn_league_match_dataPtr& match) {
    if (!match) return;
    int a = engine::Random::Range(0, 2);
    int clubId = DB::league_context::clubTeamStateId();
    bool clubIsTeam1 = clubId != 0 && match->idTeam1 == clubId;
    bool clubIsTeam2 = clubId != 0 && match->idTeam2 == clubId;
    // The club wins on whichever side it plays; the coin decides only when it is not in the match.
    setResult(*match, (clubIsTeam1 || a == 0) && !clubIsTeam2);
    processEndMatch(match);
}

void KYNTournamentGenerator::resolveMyMatch(bool forceAutolose) {
    auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
    if (!next) {
        engine::Log::warning("resolveMyMatch: the club has no next match");
        return;
    }
    resolveAIMatch(next, forceAutolose);
}

}  // namespace league
