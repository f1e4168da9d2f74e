#pragma once

#include "base/util/enum_util.h"

namespace DB {

// The kinds of a recorded change of a gamer's statistics.
VANTARO_ENUM(CEOStatsChangeType, int, TrainTactic = 0, TrainHero = 1, TrainSkill = 2,
             PlayerTrain = 3, TeamTask = 4);

}  // namespace DB
