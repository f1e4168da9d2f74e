#pragma once

// Builds a member's behaviour state by its name: the built states, or a named shell that keeps
// its order for the states still to come.

#include <memory>
#include <string>

#include "club/house/tm_state_base.h"

namespace house {

std::unique_ptr<TMState_Base> makeMemberState(const std::string& name);

}  // namespace house
