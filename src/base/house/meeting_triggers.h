#pragma once

// The animator triggers of a quarrel and of an office meeting; each value's name is the trigger.

#include "base/util/enum_util.h"

namespace house {

VANTARO_ENUM(DiscussionActionTrigger, int, MOOD_FIGHT = 0);
VANTARO_ENUM(MettingOfficeActionTrigger, int, MEET_CONFLICTS = 0, MEET_MOOD = 1, MEET_GIF = 2);

}  // namespace house
