#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/assets/ts_resources.h"
#include "base/time/game_date.h"
#include "data/league/kyn_league_type.h"

#include "data/store/column_index.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A competition of a season (a division league or a stage of a format).
class Ckyn_league_data : public DAORow<Ckyn_league_data> {
  public:
    static constexpr const char* kTableName = "kyn_league_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_league_data(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(DbString, name)                              \
    COLUMN(DbString, type)                              \
    COLUMN(int, edition)                                \
    COLUMN(bool, finished)                              \
    COLUMN(DbString, conference)                        \
    COLUMN(int, groupp)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_league_data)
};
using Ckyn_league_dataPtr = std::shared_ptr<Ckyn_league_data>;

class Ckyn_league_match_data;
class Ckyn_team_data;
class Ckyn_league_team;

// The club's place in a stage of a format: the competition (or none) and the 1-based place
// (0 for none).
struct PositionInLeague {
    std::shared_ptr<Ckyn_league_data> league;
    int myPosition = 0;
};

class Ckyn_league_dataDAO : public TableAccess<Ckyn_league_data> {
  public:
    using MatchPtr = std::shared_ptr<Ckyn_league_match_data>;
    using MatchList = std::vector<MatchPtr>;
    using TeamPtr = std::shared_ptr<Ckyn_team_data>;

    Ckyn_league_dataPtr getBytype(const std::string& _type) const {
        return findFirst(&Ckyn_league_data::type, _type);
    }
    List fillBytype(const std::string& _type) const {
        return fillWhere(&Ckyn_league_data::type, _type);
    }
    // Indexed: a season's competitions cost what the season holds.
    List fillByedition(int _edition) const { return byEdition_.rowsWith(_edition); }
    // The first competition, in table order, of that type and edition; none without one.
    Ckyn_league_dataPtr findByTypeAndEdition(const std::string& _type, int _edition) const {
        Ckyn_league_dataPtr found;
        byEdition_.forEach(_edition, [&](const Ckyn_league_dataPtr& league) {
            if (matches(league->type, _type)) found = league;
            return !found;
        });
        return found;
    }
    // The unfinished ones are indexed: a competition's end is set before it is stored again.
    List fillByfinished(bool _finished) const {
        if (!_finished) return unfinished_.rowsWith(0);
        return fillWhere(&Ckyn_league_data::finished, _finished);
    }

    // --- Competitions ---
    // Every unfinished competition, of any edition.
    static List getCurrentLeagues();
    // The competitions of that type from the highest edition that has one.
    static List getLastLeaguesByType(DB::KYNLeagueType type);
    // The unfinished competitions of the club's team (team state, else first club row).
    static List getMyCurrentLeagues();
    // The unfinished competitions of the team's standings rows, in standings-row order.
    static List getTeamCurrentLeagues(int idTeam);
    // This season's competition of the team's division; none, logged, without one.
    static Ckyn_league_dataPtr GetTeamCurrrentLeague(int idTeam);
    // This season's competition one division up (down); none, logged, without one.
    static Ckyn_league_dataPtr GetPromoteLeague(DB::KYNLeagueType leagueType);
    static Ckyn_league_dataPtr GetDemoteLeague(DB::KYNLeagueType leagueType);

    // --- Places and records ---
    // The team's 1-based place in the competition's standings order; 0 when absent.
    static int getPositionInLeague(const Ckyn_league_data& league, int idTeam);
    static int getPositionInLeague(const Ckyn_league_data& league, const Ckyn_team_data& team);
    static int getMyPositionInLeague(const Ckyn_league_data& league);
    // The team's zone by place against the number of standings rows (integer thirds); a team
    // that is absent is in the top zone.
    static DB::LeagueTablePosition getTablePositionInLeague(const Ckyn_league_data& league,
                                                            const Ckyn_team_data& team);
    // The team's place in this season's competition of its division; none when that
    // competition, the team or its standings row does not exist.
    static std::optional<int> findTeamPositionInLeague(int idTeam);
    // The same with place 1 for a competition that does not exist (the screens' default).
    static int getTeamPositionInLeague(int idTeam);
    // The team's points, wins and defeats in this season's competition of its division; 0
    // without it or without a standings row there.
    static int getTeamScoreInLeague(int idTeam);
    static int getTeamWinsInLeague(int idTeam);
    static int getTeamDefeatsInLeague(int idTeam);
    // The club's prize money for its place in the competition; 0 when no reward row holds it.
    static int getMyRewardInLeague(const Ckyn_league_data& league);
    static PositionInLeague getMyPositionInLeageFamily(DB::KYNLeagueType type);
    static PositionInLeague getMyPositionInLeagueRecursive(
        const std::vector<DB::KYNLeagueType>& types, DB::KYNConferences conference);

    // Deletes the competition with its matches, their per-gamer results and its standings.
    static void deleteLeagueCascade(const Ckyn_league_data& league);

    // --- Presentation ---
    static const std::map<DB::KYNLeagueType, base::TSResourceEntry>& LeagueIcons();
    static const std::map<DB::KYNLeagueType, base::TSResourceEntry>& LeagueTrophies();
    static std::optional<base::TSResourceEntry> getFriendlyMatchIcon() { return std::nullopt; }
    static bool isTypePlayoff(DB::KYNLeagueType type);

    // --- Fixtures ---
    // The competition's undecided due matches; in the club modes without the club's.
    static MatchList getCurrentIAMatches(const Ckyn_league_data& league);
    // The earliest undecided match dated now or later; in the club modes not the club's.
    static MatchPtr getNextIAMatch();
    static bool isAnyMatchLeft(const Ckyn_league_data& league);
    // Every match dated from now - days to now, both included.
    static MatchList getLastPlayedMatches(float days);
    static MatchList getMyLastPlayedMatches(float days);
    // The club's matches in the window from the month date over that many days (end
    // excluded), and the unpaired slots of its current competitions in it, by date.
    static MatchList getMonthlyMatchesFromMyLeagues(const core::GameDate& monthDate,
                                                    float daysAmount);
    // The competitions of the club's standings rows that are not eliminated.
    static std::vector<int> getMyCurrentLeagueIDs();
    // The club's earliest undecided match, overdue ones first; none without one.
    static MatchPtr getMyNextMatch();
    static int getMyNextMatchRivalId();
    // The club's latest decided match (before LEAGUES is unlocked: warm-up and invitation
    // matches only).
    static MatchPtr getMyLastPlayedMatch();
    static std::string getCurrentRoundText(DB::KYNLeagueType type);
    static bool areSameLeagueFamily(const MatchPtr& match1, const MatchPtr& match2);
    static bool hasFinishedCompetitionPart();
    static bool hasToGoHome();
    // Stores the competition of the club's next match as the current one; nothing without.
    static void setCurrentCompetition();

  private:
    IntColumnIndex<Ckyn_league_data> byEdition_{*this, &Ckyn_league_data::edition};
    IntColumnIndex<Ckyn_league_data, bool> unfinished_{*this, &Ckyn_league_data::finished, 0};
};

// A team's standings row in one competition.
class Ckyn_league_team : public DAORow<Ckyn_league_team> {
  public:
    static constexpr const char* kTableName = "kyn_league_team";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_league_team(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, idLeague)                               \
    COLUMN(int, idTeam)                                 \
    COLUMN(bool, eliminated)                            \
    COLUMN(int, games_played)                           \
    COLUMN(int, wins)                                   \
    COLUMN(int, defeats)                                \
    COLUMN(int, ranking_score)                          \
    COLUMN(int, rounds_win)                             \
    COLUMN(int, rounds_lose)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_league_team)
};
using Ckyn_league_teamPtr = std::shared_ptr<Ckyn_league_team>;

class Ckyn_league_teamDAO : public TableAccess<Ckyn_league_team> {
  public:
    // Indexed: the standings of a competition cost what it holds.
    List fillByidLeague(int _idLeague) const { return byLeague_.rowsWith(_idLeague); }
    // Indexed too: a team's standings cost its own history, one row or two a season.
    List fillByidTeam(int _idTeam) const { return byTeam_.rowsWith(_idTeam); }
    // The team's standings row in that competition, through the competition's rows; none without.
    Ckyn_league_teamPtr findInLeague(int _idLeague, int _idTeam) const {
        Ckyn_league_teamPtr found;
        byLeague_.forEach(_idLeague, [&](const Ckyn_league_teamPtr& row) {
            if (row->idTeam == _idTeam) found = row;
            return !found;
        });
        return found;
    }

    // Makes and saves, with a new id, the team's empty standings row in the competition.
    static Ckyn_league_teamPtr generateTeamLeague(const Ckyn_league_data& league,
                                                  const Ckyn_team_data& team);
    // The localised place of the team in the competition ("_league_position" with the ordinal
    // "_league_pos_01" to "_league_pos_12"; an empty ordinal outside them).
    static std::string GetPositionLiteral(const Ckyn_league_data& league,
                                          const Ckyn_team_data& team);

  private:
    IntColumnIndex<Ckyn_league_team> byLeague_{*this, &Ckyn_league_team::idLeague};
    IntColumnIndex<Ckyn_league_team> byTeam_{*this, &Ckyn_league_team::idTeam};
};

}  // namespace DB
