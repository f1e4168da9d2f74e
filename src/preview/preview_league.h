#pragma once

// The leagues of this season that the previews of the league screens stand on.

namespace vantaro {

struct PreviewLeague {
    int leagueId = 0;
    int firstTeamId = 0;      // team i has this id + i
    int firstStandingId = 0;  // and this standing row id + i
    const char* division = "";
    int played = 0;
    const int* wins = nullptr;           // twelve win counts; a win gives 3 points
    const char* const* names = nullptr;  // twelve team names; a null one is the club's
};

inline constexpr int kPreviewLeagueTeams = 12;

// Saves a league of this season (one global group) of that type.
void savePreviewSeasonLeague(int id, const char* type);
// Saves the league, its teams in its division and their standings (rounds from the wins).
void savePreviewLeague(const PreviewLeague& league);

}  // namespace vantaro
