// The booking of a decided league match: the club's records, the competition's end, the
// standings, the team records, the gamers' ranking experience, Elo and the awards of a
// finished league.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/achievements/game_mode_challenges.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/condition_chances.h"
#include "data/club/experience.h"
#include "data/club/season_history.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "data/ports/season_port.h"
#include "engine/core/log.h"
#include "league/kyn_team_manager.h"
#include "league/kyn_tournament_generator.h"

namespace league {

using core::GameMode_Base;
using core::GameMode_Challenges;
using core::GM;

namespace {

using DB::DAO;
using TeamExp = DB::CCeo_List_Experience_TeamsDAO::Named DB::CCeo_List_Experience_TeamsDAO::*;
using PlayerExp = DB::CCeo_List_Experience_PlayersDAO::Named DB::CCeo_List_Experience_PlayersDAO::*;

// The argument is a pointer to member, so the caller picks a named row such as win_match at
// compile time. A name with no row bound to it counts as 0 experience instead of failing.
int teamExperience(TeamExp row) {
    const auto& bound = (*DAO::Ceo_List_Experience_Teams).*row;
    return bound ? bound->experience : 0;
}

int playerExperience(PlayerExp row) {
    const auto& bound = (*DAO::Ceo_List_Experience_Players).*row;
    return bound ? bound->experience : 0;
}

DB::CCeo_List_Ceo_ExperiencePtr ceoExperience(
    DB::CCeo_List_Ceo_ExperienceDAO::Named DB::CCeo_List_Ceo_ExperienceDAO::*row) {
    return (*DAO::Ceo_List_Ceo_Experience).*row;
}

using MoodRow = DB::CCeo_List_Gamer_State_HistoryDAO::Named DB::CCeo_List_Gamer_State_HistoryDAO::*;

DB::CCeo_List_Gamer_State_HistoryPtr moodHistory(MoodRow row) {
    return ((*DAO::Ceo_List_Gamer_State_History).*row).row();
}

DB::Ckyn_team_dataPtr teamRow(int id) {
    return DAO::kyn_team_data->getByid(id);
}

// Scans the league's standings rows for the team and returns null when it has none there;
// bookStandings relies on that null to refuse the booking.
DB::Ckyn_league_teamPtr standingOf(int teamId, int leagueId) {
    for (const auto& row : DAO::kyn_league_team->fillByidLeague(leagueId))
        if (row->idTeam == teamId) return row;
    return nullptr;
}

// The club's record of the current season, made when missing.
DB::CCeo_Season_History_CeoPtr seasonRecord(int clubId) {
    // The division comes from the club's team row, and a missing team row does not stop the record
    // from being fetched or made.
    auto team = teamRow(clubId);
    return DB::CCeo_Season_History_CeoDAO::GetOrCreateSeasonRow(
        DB::league_context::currentSeason(), clubId, team ? team->current_division.str() : "");
}

std::vector<DB::CCeo_Sponsor_StatePtr> activeSponsors() {
    auto rows = DAO::Ceo_Sponsor_State->fillByactive(1);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rows;
}

}  // namespace

// Expects idTeamWinner and both scores to be set already. Nothing here remembers that a match was
// booked, so call it once per match: a second call would add the same wins, rounds and experience
// again.
void KYNTournamentGenerator::processEndMatch(const DB::Ckyn_league_match_dataPtr& matchRow) {
    if (!matchRow) return;
    DB::Ckyn_league_match_data& match = *matchRow;
    auto league = DAO::kyn_league_data->getByid(match.idLeague);
    bool clubMode = DB::league_context::isClubMode();
    int clubId = DB::league_context::clubTeamStateId();

    // A club id of 0 is taken to mean that there is no club, so it must not be compared with the
    // team ids.
    if (clubMode && clubId != 0 && (match.idTeam1 == clubId || match.idTeam2 == clubId))
        bookClubMatch(match, clubId);
    DAO::kyn_league_match_data->save(matchRow, true);

    // A warm-up match belongs to no competition: nothing more to book.
    if (!league) {
        // The id -1 marks a match that is meant to have no competition and passes quietly; another
        // id without a league row is logged. Both stop here, after the club's records and the
        // match row are done.
        if (match.idLeague != -1)
            engine::Log::warning("processEndMatch: match " + std::to_string(match.id) +
                                 " has no competition " + std::to_string(match.idLeague));
        return;
    }

    // Asked only after this match has been saved. The flag then decides whether the cup and the
    // end-of-league awards below are given, so it has to be settled before them.
    league->finished = !DB::Ckyn_league_dataDAO::isAnyMatchLeft(*league);
    auto& teams = KYNTeamManager::Instance();
    teams.updateTeamsAfterMatch(teamRow(match.idTeam1), teamRow(match.idTeam2), match);
    teams.applyEloMatch(match);
    DAO::kyn_league_data->save(league, true);

    // Comes before the block for a finished league, so that the last match already counts in the
    // standings rows when the leader is looked up.
    if (clubMode) bookStandings(match);

    if (league->finished) {
        // Outside knock-out types the cup goes to the first team of the league's ranking; a
        // knock-out league gets no cup from this branch.
        if (clubMode && !KYNTeamManager::isKnockOutType(league->type.str())) {
            auto leaders = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league->id, 1);
            if (!leaders.empty()) teams.giveCupToTeamMembers(*leaders.front());
        }
        bookClubSeasonEnd(*league);
        if (clubMode) {
            checkCeoExperienceEndLeagues(*league);
            increaseEndLeagueExperiences(match, *league);
        }
    }
}

// Books the club's side of one match. There is no draw: a winner id other than the club's counts
// as a loss. The season record may be null, and then only its counters are skipped, while
// sponsors, hype and experience are still handled.
void KYNTournamentGenerator::bookClubMatch(const DB::Ckyn_league_match_data& match, int clubId) {
    auto record = seasonRecord(clubId);
    auto sponsors = activeSponsors();
    auto& club = base::port<league::SeasonClubPort>();
    if (record) record->matches += 1;
    for (const auto& sponsor : sponsors)
        sponsor->games_played += 1;
    club.hypePayPartido();
    if (match.idTeamWinner == clubId) {
        club.addCEOExperience(ceoExperience(&DB::CCeo_List_Ceo_ExperienceDAO::win_match));
        club.addTeamMembersExperience(
            moodHistory(&DB::CCeo_List_Gamer_State_HistoryDAO::win_match));
        if (record) record->wins += 1;
        for (const auto& sponsor : sponsors)
            sponsor->games_winned += 1;
        // The sponsors' games_winned is raised before this call, so a payout that reads it would
        // see the current win included.
        club.sponsorPayWinPartido();
    } else {
        club.addCEOExperience(ceoExperience(&DB::CCeo_List_Ceo_ExperienceDAO::lose_match));
        club.addTeamMembersExperience(
            moodHistory(&DB::CCeo_List_Gamer_State_HistoryDAO::lose_match));
        if (record) record->loses += 1;
        club.resetLastGameVictoryBonus();
    }
}

void KYNTournamentGenerator::bookStandings(const DB::Ckyn_league_match_data& match) {
    auto team1 = teamRow(match.idTeam1);
    auto team2 = teamRow(match.idTeam2);
    auto standing1 = standingOf(match.idTeam1, match.idLeague);
    auto standing2 = standingOf(match.idTeam2, match.idLeague);
    // The four rows are checked before the first write, so a match changes both teams' standings
    // or neither.
    if (!team1 || !team2 || !standing1 || !standing2) {
        engine::Log::error("processEndMatch: match " + std::to_string(match.id) +
                           " lacks a team or a standings row; its standings are not booked");
        return;
    }
    // One side's rounds won are the other's rounds lost: a 2-1 result adds 2 won and 1 lost to the
    // first row, and 1 won and 2 lost to the second.
    standing1->rounds_win += match.scoreTeam1;
    standing1->rounds_lose += match.scoreTeam2;
    standing2->rounds_win += match.scoreTeam2;
    standing2->rounds_lose += match.scoreTeam1;
    team1->games_played += 1;
    team2->games_played += 1;

    // A winner id that is not team 1's makes team 2 the winner. The four references below then let
    // the rest be written once for winner and loser, whichever side they were on.
    bool team1Won = team1->id.get() == match.idTeamWinner;
    auto& winner = team1Won ? *team1 : *team2;
    auto& loser = team1Won ? *team2 : *team1;
    auto& winnerStanding = team1Won ? *standing1 : *standing2;
    auto& loserStanding = team1Won ? *standing2 : *standing1;
    int win = teamExperience(&DB::CCeo_List_Experience_TeamsDAO::win_match);
    int lose = teamExperience(&DB::CCeo_List_Experience_TeamsDAO::lose_match);
    // The same points go to two places: the team's ranking_exp, which is not tied to this league,
    // and the ranking_score of its row in this league. With win at 30, both rise by 30.
    winner.ranking_exp += win;
    loser.ranking_exp += lose;
    winnerStanding.ranking_score += win;
    loserStanding.ranking_score += lose;
    winner.wins += 1;
    loser.defeats += 1;
    // Only a win of the club itself counts for the challenges. They receive the total after the
    // increase above, so a club with 9 earlier wins reports 10. Both pointers may be null, and
    // then the check is left out.
    if (winner.id.get() == DB::league_context::clubTeamStateId())
        if (GameMode_Base* mode = GM::Get())
            if (GameMode_Challenges* challenges = mode->Challenges())
                challenges->checkWinsChallenges(winner.wins);
    applyRankingExpToMembers(
        winner,
        static_cast<float>(playerExperience(&DB::CCeo_List_Experience_PlayersDAO::win_match)));
    applyRankingExpToMembers(
        loser,
        static_cast<float>(playerExperience(&DB::CCeo_List_Experience_PlayersDAO::lose_match)));
}

// Runs for a finished league, after its finished flag has been set and saved. Outside club mode
// only checkCreateNextLeague is reached; in club mode the season record is also closed, once the
// club has no current league left.
void KYNTournamentGenerator::bookClubSeasonEnd(const DB::Ckyn_league_data& league) {
    bool clubMode = DB::league_context::isClubMode();
    int clubId = DB::league_context::clubTeamStateId();
    // The leagues of a season end on the same day; the club's own last match is booked after
    // the computer matches of that day, so its season ends with its own league.
    if (clubMode && clubId != 0 && !DB::Ckyn_league_dataDAO::getTeamCurrentLeagues(clubId).empty())
        return;
    checkCreateNextLeague(league);
    if (!clubMode) return;
    if (auto record = seasonRecord(clubId)) {
        record->ended = 1;
        if (base::port<league::SeasonClubPort>().isSponsorObjectiveRelationshipMet())
            record->objective_completed = 1;
    }
}

// Each member receives the full amount; it is not shared out among the team. A gamer without a
// profile row is given one through getProfileFromGamer.
void KYNTournamentGenerator::applyRankingExpToMembers(const DB::Ckyn_team_data& team, float exp) {
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(team, true)) {
        auto profile = DAO::kyn_profile->getByid(gamer->id);
        if (!profile) profile = DB::Ckyn_profileDAO::getProfileFromGamer(gamer->id);
        // Truncation goes towards zero, so 12.9 adds 12 and -12.9 takes 12 away.
        profile->ranking_exp += static_cast<int>(std::trunc(exp));
    }
}

// Creates no league itself: it leaves the LeagueEnd state pending with the club port, and does so
// only in Period_League. In another period the call has no effect.
void KYNTournamentGenerator::checkCreateNextLeague(const DB::Ckyn_league_data&) {
    auto& club = base::port<league::SeasonClubPort>();
    if (club.currentTimePeriod() == CEOGamePeriod::Period_League)
        club.setPendingSpecialState(CEOPendingSpecialState::LeagueEnd);
}

void KYNTournamentGenerator::checkCeoExperienceEndLeagues(const DB::Ckyn_league_data& league) {
    using H = DB::CCeo_List_Gamer_State_HistoryDAO;
    int place = DB::Ckyn_league_dataDAO::getMyPositionInLeague(league);
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str());
    // Second place is rated differently only in the final stage of a format. A type text that does
    // not parse counts as no final.
    bool final = type && (*type == DB::KYNLeagueType::ProLeagueFinalPlayoff ||
                          *type == DB::KYNLeagueType::HalvrenPlayoff ||
                          *type == DB::KYNLeagueType::OstrelFinalPlayoff ||
                          *type == DB::KYNLeagueType::QuenthFinalPlayoff);
    // First place earns the winning mood in whatever type of league. Second place in
    // HalvrenPlayoff gives lost_any_champions_Final, while second place in LeagueBronze gives
    // lost_any_champions, as do lower places.
    MoodRow award = place == 1              ? &H::win_any_champions_Final
                    : (place == 2 && final) ? &H::lost_any_champions_Final
                                            : &H::lost_any_champions;
    base::port<league::SeasonClubPort>().addTeamMembersExperience(moodHistory(award));
}

// Rewards the first team of the final ranking: experience for the team and its members if the
// league's type has an award, and a cup on the season record if that team is the club. An empty
// ranking rewards nobody.
void KYNTournamentGenerator::increaseEndLeagueExperiences(const DB::Ckyn_league_match_data&,
                                                          const DB::Ckyn_league_data& league) {
    auto standings = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league.id, -1);
    if (standings.empty()) return;
    auto leader = standings.front();
    using T = DB::CCeo_List_Experience_TeamsDAO;
    using P = DB::CCeo_List_Experience_PlayersDAO;
    TeamExp teamAward = nullptr;
    PlayerExp playerAward = nullptr;
    // An unreadable type is treated as LeagueBronze, which has no case here and so reaches default
    // without an award.
    switch (
        parseEnum<DB::KYNLeagueType>(league.type.str()).value_or(DB::KYNLeagueType::LeagueBronze)) {
        case DB::KYNLeagueType::ProLeague1stDivision:
            teamAward = &T::win_first_division, playerAward = &P::win_first_division;
            break;
        case DB::KYNLeagueType::ProLeague2ndDivision:
            teamAward = &T::win_second_division, playerAward = &P::win_second_division;
            break;
        case DB::KYNLeagueType::CorvelCup:
            teamAward = &T::win_pro_cup, playerAward = &P::win_pro_cup;
            break;
        case DB::KYNLeagueType::HalvrenPlayoff:
            teamAward = &T::win_champions, playerAward = &P::win_champions;
            break;
        case DB::KYNLeagueType::OstrelFinalPlayoff:
            teamAward = &T::win_worldcup, playerAward = &P::win_worldcup;
            break;
        case DB::KYNLeagueType::QuenthFinalPlayoff:
            teamAward = &T::win_gamesworld, playerAward = &P::win_gamesworld;
            break;
        default:
            break;
    }
    // The two awards are set as a pair, so testing one covers both. They must not be used while
    // null, since applying a null pointer to member is undefined.
    if (teamAward) {
        leader->ranking_exp += teamExperience(teamAward);
        applyRankingExpToMembers(*leader, static_cast<float>(playerExperience(playerAward)));
    }
    // Stands outside the award check on purpose of its effect: a club that wins a league without
    // an experience award, such as LeagueBronze, still gains a cup.
    int clubId = DB::league_context::clubTeamStateId();
    if (DB::league_context::isClubMode() && clubId != 0 && leader->id.get() == clubId)
        if (auto record = seasonRecord(clubId)) record->cups += 1;
}

}  // namespace league
