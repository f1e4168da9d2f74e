#pragma once

#include "base/util/enum_util.h"

namespace DB {

// What the club's scouting uncovers about the next rival; stored by name.
VANTARO_ENUM(ScoutRevealType, int, TRAINING = 1, TACTICS = 2, INICIATIVE = 3);

}  // namespace DB
