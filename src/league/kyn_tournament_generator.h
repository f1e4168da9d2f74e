#pragma once

// The season generator: makes each season's six division leagues with their round-robin
// fixtures and dates, the season and pre-season records, decides the computer teams' matches,
// books every decided league match and keeps the weekly world ranking. It holds no state of its
// own: every operation works on the league tables.

#include <memory>
#include <optional>
#include <vector>

#include "base/time/game_date.h"
#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"

namespace DB {
class Ckyn_gamer_match_result;
}
namespace match {
class MatchCEOResult;
}  // namespace match

namespace league {

class KYNTournamentGenerator {
  public:
    using TeamList = std::vector<DB::Ckyn_team_dataPtr>;

    // The single instance, made on first use.
    static KYNTournamentGenerator& Instance();

    // --- Season generation ---
    // The current season's six leagues, its season record, the computer match-day entry and,
    // when none is pending, the club's first CEO_PLAY_MATCH entry.
    void generateLeagues();
    DB::Ckyn_league_dataPtr generateLeague(int edition, DB::KYNLeagueType type,
                                           DB::KYNConferences conference, int groupp);
    // Shuffles the teams in place and saves the circle-method fixtures on the league's dates.
    void generateMatchesForLeague(TeamList& teams, const DB::Ckyn_league_data& league);
    void generateSeasonData();
    // Resets the members' manager relations and saves the pre-season record from today.
    void generatePreSeason();

    // --- Match dates (game days) ---
    std::vector<float> getMatchDates(DB::KYNLeagueType type, int edition);
    // The division calendar's dates from today; empty without a calendar row for the type.
    std::vector<float> getCeoMatchDates(DB::KYNLeagueType type, int edition);
    // The first match of an older-format calendar row: its week day on or after the first
    // Monday strictly after `startingDay`, at its hour, moved by its starting week.
    core::GameDate getStartingMatchForCalendar(const DB::CKYN_Calendar& row,
                                               const core::GameDate& startingDay);
    core::GameDate getStartingDateForLeague(int edition);
    core::GameDate getStartingDateForLeague_OLD(int edition);
    // The first match of the type's first calendar row by id; none without a row.
    std::optional<core::GameDate> getStartingDayForLeagueType(DB::KYNLeagueType type, int edition);
    static bool isMultiMatchType(DB::KYNLeagueType type);
    static int getMatchAmountInDay(DB::KYNLeagueType type, core::DayOfWeek day);

    // --- Match days and booking ---
    // Decides every due computer match of the unfinished leagues, then schedules the next
    // computer match day.
    void resolveMatches();
    // Decides the match without play (with forceMyLose the club loses it), then books it.
    void resolveAIMatch(const DB::Ckyn_league_match_dataPtr& match, bool forceMyLose);
    // A computer team's weight against its rival: R ^ ((rival's ranking - its ranking + 12) / 12)
    // x its level ^ L, with R and L from the balance.
    static float getAIMatchWeight(const DB::Ckyn_team_data& team, const DB::Ckyn_team_data& rival);
    // Decides the match so that the club wins it, then books it.
    void TEST__winMyAIMatch(const DB::Ckyn_league_match_dataPtr& match);
    // Decides the club's next match without play; nothing, with a warning, without one.
    void resolveMyMatch(bool forceAutolose);
    // Books a decided match: club records, standings, Elo, team and gamer experience and the
    // end of its league. A match without a competition (a warm-up) books the club's records
    // only. A finished league's cup goes to its leader; the club's season end waits until the
    // club has no unfinished league left.
    void processEndMatch(const DB::Ckyn_league_match_dataPtr& match);
    void applyRankingExpToMembers(const DB::Ckyn_team_data& team, float exp);
    // Asks the club flow for the end of league while the league period runs.
    void checkCreateNextLeague(const DB::Ckyn_league_data& league);
    void checkCeoExperienceEndLeagues(const DB::Ckyn_league_data& league);
    void increaseEndLeagueExperiences(const DB::Ckyn_league_match_data& match,
                                      const DB::Ckyn_league_data& league);

    // --- Older competition formats (older_formats.cpp); nothing in play reaches them ---
    // Per region a first and a second pro division and a knock-out cup, one edition on.
    void generateProLeague_OLD();
    DB::Ckyn_league_dataPtr generateTournament(int edition, DB::KYNLeagueType type,
                                               DB::KYNConferences conference);
    static int getTeamAmountForLeague(DB::KYNLeagueType type);
    // The empty bracket: round i + 1 holds teamAmount / 2^(i + 1) matches on date i.
    void generateMatchesForTournament(int teamAmount, const DB::Ckyn_league_data& league);
    // Shuffles the teams and pairs team k with team k + M over the M round-1 matches; nothing,
    // with two error lines, when there are too few teams.
    void assignTeamsForFirstRound(const DB::Ckyn_league_data& league, TeamList& teams);
    // Round 1 of a final knock-out from the first two group leagues of its stage.
    void assignPlayoffFirstRound(const DB::Ckyn_league_data& knockOut, DB::KYNLeagueType groupType);
    void generatePreseason_OLD(int edition);
    // The matches of the type's competitions (of the latest edition only, when asked), by date.
    std::vector<DB::Ckyn_league_match_dataPtr> getMatchesForLeagueType(DB::KYNLeagueType type,
                                                                       bool lastEditionOnly);
    void deleteLastEdition(int edition);

    // --- The club's match result (club_result/) ---
    // The fixture's round score and winner; equal round counts give the match to the opponent.
    void saveMyMatchResult(const match::MatchCEOResult& result);
    // One stored result row per gamer of both sides with ratings and the MVP, each gamer's
    // profile updated. Without rounds (an automatic loss) the starters of both teams get rows
    // without figures and there is no MVP.
    void saveGamerMatchResults(const match::MatchCEOResult& result);
    // Club news about the result and the line-up, each by its template's chance; one of them
    // waits for the news pop-up.
    void generateMailsAndNewsAfterMatch(const match::MatchCEOResult& result);
    void updateStatusAfterMyMatch(const match::MatchCEOResult& result);
    // The hero mastery experience the row's gamer earns.
    float calculeHeroExpAfterMatch(const DB::Ckyn_gamer_match_result& row);
    // The skill experience the row's gamer earns, at least 0; at the skill cap it is 0 and the
    // gamer's experience towards his next point goes.
    float calculeSkillExpAfterMatch(const DB::Ckyn_gamer_match_result& row);

    // --- Weekly world ranking ---
    // Places gained since the last run for every team and every region's starters.
    void processWeekRankingExp();

  private:
    // The club's records of one of its matches: season record, sponsors, experience, money.
    void bookClubMatch(const DB::Ckyn_league_match_data& match, int clubId);
    // The standings, team records and gamer experience of a league match (club modes).
    void bookStandings(const DB::Ckyn_league_match_data& match);
    // The season end of the club: its season record and the end-of-league request.
    void bookClubSeasonEnd(const DB::Ckyn_league_data& league);
};

}  // namespace league
