#pragma once

// The staff bonuses: the letter and number at the front of a name are the employee's kind
// (Coach, Shrink, Marketing) and the bonus number of its slots.

#include "base/util/enum_util.h"

namespace DB {

VANTARO_ENUM(CEOStaffBonus, int, C1_Gamer_XP = 0, C2_Chemistry_Speed = 1, C3_Hero_XP = 2,
             C4_Training_Speed = 3, C5_Nervous_Reduced_Chance = 4, C6_Scouting_Speed = 5,
             S1_Special_States_Reduced_Chance = 6, S2_Conflict_Reduced_Chance = 7,
             S3_Chemisty_Speed = 8, S4_Relax_Speed = 9, S5_Ban_Reduced_Chance = 10,
             S6_Injury_Reduced_Chance = 11, M1_Hype_Speed = 12, M2_Followers_Increase = 13,
             M3_Match_Win_Bonus_Increased = 14, M4_Sponsor_Challenge_Increased = 15,
             M5_Follower_Donation_Increased = 16, M6_Sponsor_Objective_Increased = 17);

}  // namespace DB
