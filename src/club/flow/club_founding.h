#pragma once

// A new career's club as the new-club wizard founds it by itself in its founding mode: the
// league team it takes, the default gamers in the line-up, the player's CEO on the staff and
// the default main sponsor. The wizard's screens are not built; a new career that has not
// founded its club gets this one when the club mode prepares its save (GameMode_CEO).

#include <vector>

#include "data/catalogs/gamer_data.h"

namespace club_flow {

class ClubFounding {
  public:
    // The founding team: the Bronze league team with the highest id; 0 without one.
    static int foundingTeamId();
    // The default team in table order (gamer records that exist).
    static std::vector<DB::CGamer_Data_CeoPtr> defaultGamers();
    // The five default gamers by line-up position 1 to 5, as the roster step leaves them: each
    // takes the box of its natural position; a gamer whose box is taken goes to the first free
    // one. Empty when there are not five.
    static std::vector<DB::CGamer_Data_CeoPtr> defaultLineUp();
    // Founds the club: the rosters are exchanged, the line-up is signed in positions 1 to 5,
    // the club row and "mode_CEO_team_id" name the team, the club counts as created, the
    // player's CEO joins its staff, the club's first gamers are rolled and the default main
    // sponsor is signed for the current season. False, with an error and nothing written, when
    // the data lacks the team, the five gamers or a contract.
    static bool foundDefaultClub();
};

}  // namespace club_flow
