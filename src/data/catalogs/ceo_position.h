#pragma once

// Line-up positions: a gamer's natural and current position, a hero's lane and a role of the
// hero recommendations. A current position above 5 marks a substitute.

#include "base/util/enum_util.h"

namespace DB {

VANTARO_ENUM(CEOPosition, int, None = 0, Top = 1, Mid = 2, Bot_Carry = 3, Jungler = 4,
             Bot_Support = 5);

}  // namespace DB
