#pragma once

// Steps that look at the house's people: where the members and the staff stand, and whether
// the members have moved since the player last looked.

#include "play_through/harness/play_steps.h"

namespace play_through {

// The player looks where each member of the team stands; no two people of the house (members
// and staff in sight) stand on one point.
Step noteWhereThePeopleStand();
// After a played day: every member noted has left the place he was noted at, and no two people
// of the house stand on one point.
Step thePeopleHaveMovedAndStandApart();

}  // namespace play_through
