#pragma once

// What the league queries read of the running game: the clock, the season number, the game
// type and the three ways of naming the club's team.

namespace DB::league_context {

// The clock's current time in game days; 0 without a clock.
float now();
// The saved "ceo_current_season".
int currentSeason();
// Whether the game type is one of the two club modes (CEO_MODE, PRO_MODE).
bool isClubMode();
// The club team state's id; 0 when the club game mode has no team state.
int clubTeamStateId();
// The id of the first club row; 0 without one.
int firstClubRowId();
// The club team state's id when there is one, else the first club row's.
int clubTeamId();
// The saved "mode_CEO_team_id"; a stored 0 reads as 1 and is stored so.
int savedClubTeamId();

}  // namespace DB::league_context
