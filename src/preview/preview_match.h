#pragma once

// The two teams the match screens are previewed with.

#include <vector>

#include "match/ceo_match_data.h"

namespace vantaro {

// Over a founded club with its starters: the rival of its next match (else a team of its league)
// and the club, in that order. Else the first two league teams with five starters; else (no game
// loaded) the first two teams of the data, each given the fixture starters it lacks at positions
// 1 to 5 (and fixture teams where the data has fewer than two). Always two ids.
std::vector<int> matchTeamsToShow();

// Makes the simulator's match a friendly between those two teams.
void setPreviewFriendly();

// Makes the simulator's match a league match of this season: a founded club's own next league
// match when its rival is the one those two teams name; else one between those two teams, the
// club's (made the club when no club is saved) with their standings, the match as the club's
// next, two days from now in round 3, and the leagues block unlocked. Returns the match's set-up.
match::CEOMatchDataPtr setPreviewLeagueMatch();

}  // namespace vantaro
