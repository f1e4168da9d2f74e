// The single hand-over of a finished match of the club, by the kind of match.

#include <algorithm>
#include <string>

#include "core/analytics/my_analytics.h"
#include "data/catalogs/catalog_util.h"
#include "data/club/balance.h"
#include "data/club/experience.h"
#include "data/club/stats_change_log.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/teams.h"
#include "data/ports/season_port.h"
#include "engine/core/log.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"

namespace match {

using core::MyAnalytics;

using DB::truncToInt;

namespace {

// Closes a finished match: it counts the club's won rounds, decides the win once, and branches by
// match type. The friendly and story branches write the winner into their own row before saving
// it, while the league and tournament branches expect the fixture to carry a winner already.
// Saving results, paying the club and sending news are handed to the result, club and season
// ports. A match of type CEO_MATCH stops early, with only its gamer results saved.
int teamId(const DB::Ckyn_team_dataPtr& team) {
    return team ? team->id.get() : 0;
}

// The pointer to member selects the experience row, so a caller names win_match or lose_match and
// the DAO instance is looked up here.
DB::CCeo_List_Ceo_ExperiencePtr experience(
    DB::CCeo_List_Ceo_ExperienceDAO::Named DB::CCeo_List_Ceo_ExperienceDAO::*row) {
    return (*DB::DAO::Ceo_List_Ceo_Experience).*row;
}

// Books the club's league or tournament match; a fixture still without a winner is not booked,
// since the standings and the club's records need one.
void bookInLeague(const MatchCEOResult& result) {
    auto& booking = base::port<MatchResultPort>();
    // Both saves run before the checks below, so the results are kept even when the fixture is
    // missing or undecided and processEndMatch is skipped.
    booking.saveMyMatchResult(result);
    booking.saveGamerMatchResults(result);
    if (!result.match) {
        engine::Log::error("The finished match has no fixture to book");
        return;
    }
    if (result.match->idTeamWinner == 0) {
        engine::Log::error("Fixture " + std::to_string(result.match->id) +
                           " has no winner after the match; it is not booked");
        return;
    }
    booking.processEndMatch(result.match);
}

void settleFriendly(const MatchCEOResult& result, const CEOMatchData& data, bool won) {
    auto& club = base::port<MatchClubPort>();
    const auto& row = data.friendlyMatch;
    if (!row) {
        engine::Log::error("The friendly match has no friendly row to settle");
        return;
    }
    // The winner has to be set before the save below. A missing team gives 0, the value
    // bookInLeague takes as no winner.
    row->idTeamWinner = teamId(won ? data.myTeam : data.rivalTeam);
    DB::DAO::kyn_friendly_match_data->save(row, true);

    // The relation rises by the same amount whether the friendly was won or lost; without a
    // relation row the settlement still goes on.
    if (auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(row->id_rival_team))
        relation->amount +=
            truncToInt(DB::DAO::Ceo_GameBalance->gb_relation_after_friendly_match.value());
    else
        engine::Log::warning("No relation with team " + std::to_string(row->id_rival_team) +
                             " to raise after the friendly match");

    base::port<MatchResultPort>().updateStatusAfterMyMatch(result);
    // Member indices run from 1 to 5, and an empty place is skipped without ending the loop.
    for (int index = 1; index <= 5; ++index) {
        DB::ClubMember* member = club.teamMemberByIndex(index);
        if (!member) continue;
        DB::CCeo_Stats_Change_LogDAO::saveHeroTrain(*member, 1, 1);
        DB::CCeo_Stats_Change_LogDAO::saveSkillsTrain(*member, 1, 1);
    }
}

void settleStoryMatch(const MatchCEOResult& result, const CEOMatchData& data, bool won) {
    auto& club = base::port<MatchClubPort>();
    // Only the two pay calls depend on club mode; history, experience and the saves below happen
    // in either mode.
    bool clubMode = club.hasClubGameMode();
    if (clubMode) club.hypePayPartido();
    const auto& match = data.leagueMatch;
    if (won) {
        if (match) match->idTeamWinner = teamId(data.myTeam);
        if (clubMode) club.sponsorPayWinPartido();
        club.historyMatchWon();
        club.addCEOExperience(experience(&DB::CCeo_List_Ceo_ExperienceDAO::win_match));
    } else {
        if (match) match->idTeamWinner = teamId(data.rivalTeam);
        base::port<league::SeasonClubPort>().resetLastGameVictoryBonus();
        club.addCEOExperience(experience(&DB::CCeo_List_Ceo_ExperienceDAO::lose_match));
    }
    // The winner is written to the fixture first because result.match can be that same row:
    // SimulateAllMatch fills it from leagueMatch.
    base::port<MatchResultPort>().saveGamerMatchResults(result);
    base::port<MatchResultPort>().saveMyMatchResult(result);
    if (match)
        DB::DAO::kyn_league_match_data->save(match, true);
    else
        engine::Log::error("The story match has no fixture to save");
}

}  // namespace

void KYNMatchSimulator::updateAfterMatch(const MatchCEOResult& matchResult,
                                         const CEOMatchData& data, bool simulated) {
    // A null round counts as not won, so it can never help the club reach the required number.
    auto wonRounds = std::count_if(matchResult.rounds.begin(), matchResult.rounds.end(),
                                   [](const MatchRoundResultPtr& r) { return r && r->myTeamWin; });
    // If the match type requires 2 rounds, won, lost, won gives 2 >= 2 and the match is won.
    bool won = wonRounds >= getReqRoundsWon(data.matchType);

    // This return comes before the analytics event, so such a match is neither logged there nor
    // settled for the club.
    if (data.matchType == CEOMatchType::CEO_MATCH) {
        base::port<MatchResultPort>().saveGamerMatchResults(matchResult);
        return;
    }
    MyAnalytics::LogMatchEvent(simulated, won);

    switch (data.matchType) {
        case CEOMatchType::LEAGUE_MATCH:
            bookInLeague(matchResult);
            base::port<MatchResultPort>().generateMailsAndNewsAfterMatch(matchResult);
            base::port<MatchResultPort>().updateStatusAfterMyMatch(matchResult);
            base::port<MatchClubPort>().updateMembersRelationAfterMatch();
            break;
        case CEOMatchType::TOURNAMENT_MATCH:
            bookInLeague(matchResult);
            if (matchResult.match)
                base::port<MatchClubPort>().setTournamentLastMatchId(matchResult.match->id);
            break;
        case CEOMatchType::FRIENDLY_MATCH:
            settleFriendly(matchResult, data, won);
            break;
        case CEOMatchType::HISTORY_MATCH:
            settleStoryMatch(matchResult, data, won);
            break;
        default:
            break;
    }
}

}  // namespace match
