#pragma once

// Where a gamer stands in the transfer market, and the kinds of completed moves. Market rows
// hold both by name.

#include "base/util/enum_util.h"

namespace DB {

VANTARO_ENUM(MarketState, int, None = 0, Requested = 1, InHouse = 2, Blocked = 3, Accepted = 4,
             Leaving = 5);

VANTARO_ENUM(MarketTransferType, int, None = 0, Transfer = 1, Fire = 2, Renew = 3, NewTeam = 4);

}  // namespace DB
