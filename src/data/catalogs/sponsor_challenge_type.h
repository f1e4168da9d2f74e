#pragma once

#include "base/util/enum_util.h"

namespace DB {

// What a sponsor challenge counts in the match.
VANTARO_ENUM(SponsorChallengeType, int, NONE = 0, WIN_ROUNDS = 1, KILL_ENEMIES_TOTAL = 2,
             KILL_ENEMIES_ROUND = 3, NO_DIE_TOTAL = 4, NO_DIE_ROUND = 5, KILL_WITH_TOP = 6,
             KILL_WITH_JUNGLE = 7, KILL_WITH_MID = 8, KILL_WITH_SUPPORT = 9, KILL_WITH_ADC = 10,
             DESTROY_TOWERS = 11, WIN_ROUND_MAXHP = 12, WIN_ALL_ROUNDS = 13, WIN_MVP = 14,
             WIN_MVP_PERFECT = 15);

}  // namespace DB
