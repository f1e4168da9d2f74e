#pragma once

// The leagues of this season that the previews of the league screens stand on.

#include <vector>

namespace vantaro {

struct PreviewLeague {
    int leagueId = 0;
    int firstTeamId = 0;      // team i has this id + i
    int firstStandingId = 0;  // and this standing row id + i
    const char* division = "";
    int played = 0;
    const int* wins = nullptr;           // twelve win counts; a win gives 3 points
    const char* const* names = nullptr;  // twelve team names; a null one is the club's
    // With it, the league is played by the table's teams (tableTeamIds) under their own names,
    // emblems and countries, and by the player's club where there is one.
    bool ofTableTeams = false;
};

inline constexpr int kPreviewLeagueTeams = 12;

// The player's club's team id, or 0 when no club is saved.
int savedClubTeamId();
// Up to `count` teams of the game's team table other than the player's club, in the table's
// order: the teams a career meets, each with its own name, emblem and country.
std::vector<int> tableTeamIds(int count);

// Saves a league of this season (one global group) of that type.
void savePreviewSeasonLeague(int id, const char* type);
// Saves the league, its teams in its division and their standings (rounds from the wins).
void savePreviewLeague(const PreviewLeague& league);

}  // namespace vantaro
