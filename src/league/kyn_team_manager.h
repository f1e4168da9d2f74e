#pragma once

// Applies one finished league match to the league world: standings, the knock-out advance,
// cups, the computer gamers' invented match figures, the club match's real figures and Elo.

#include <string>

#include "data/hub/table_fwd.h"

namespace league {

class KYNTeamManager {
  public:
    // The single instance, made on first use; it holds no state.
    static KYNTeamManager& Instance();

    // Standings games, wins and defeats, the knock-out advance, the cups of a finished
    // knock-out competition (outside the club modes of any competition) and, for two computer
    // teams in the club modes, their starters' figures.
    // Nothing changes when a team id is 0 or a team has no standings row in the competition.
    void updateTeamsAfterMatch(const DB::Ckyn_team_dataPtr& team1,
                               const DB::Ckyn_team_dataPtr& team2,
                               DB::Ckyn_league_match_data& match);
    // Both teams' Elo changes, from the league points before the match.
    void applyEloMatch(const DB::Ckyn_league_match_data& match);
    int calculateEloChangeAmount(const DB::Ckyn_league_match_data& match,
                                 const DB::Ckyn_team_data* team);
    // Adds the change to the league points of every gamer under contract (not below 0).
    void applyEloToTeam(const DB::Ckyn_team_data* team, int change);
    // The match's winner into the next round's match of a knock-out competition.
    void assignTeamToNextMatch(const DB::Ckyn_league_match_data& match);
    void giveCupToTeamMembers(const DB::Ckyn_team_data& team);
    // Whether a competition of that type is played by knock-out (its losers are eliminated).
    static bool isKnockOutType(const std::string& type);
    void updateIAProfileAfterMatch(const DB::CGamer_Data_CeoPtr& gamer, int kills, int deaths,
                                   int assists, const DB::Ckyn_league_match_data& match,
                                   bool winner, bool isMvp);
    // A club match's gamer (either side) from his result row; a missing profile is left alone.
    void updateKYNProfileFromMatchResult(const DB::Ckyn_gamer_match_result& result, bool winner);
    // Stores a row of the older per-gamer result table with a new id.
    void createGamerMatch(int idGamer, int idMatch, int kills, int deaths, bool isMVP);
};

}  // namespace league
