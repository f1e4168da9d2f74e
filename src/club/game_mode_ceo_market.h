#pragma once

// NOT BUILT: the transfer-market manager of the club mode; the start-up finds it on the mode's
// object and starts it through the start-up port.

#include "engine/core/object.h"

namespace club {

class GameMode_CEOMarket : public engine::Component {};

}  // namespace club
