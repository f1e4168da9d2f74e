#pragma once

// The staff's part of the house characters' animator controllers (staff and members play the
// same controllers): the working idles, the walk out of and back into the house, the CEO's bed,
// listening and the talks, with the listeners the staff states wait for.

#include "engine/world/animator_controller.h"

namespace house {

inline constexpr const char* kHouseEntryState = "House_Entry";
inline constexpr const char* kHouseExitState = "House_Exit";
inline constexpr const char* kHouseEntryExitTrigger = "HOUSE_ENTRY_EXIT";
// True: the trigger walks the character in; false: out.
inline constexpr const char* kHouseEntryVariable = "Entry";

// Adds the staff's parameters, states and transitions to the controller's base layer; a
// controller that has them already is left alone.
void addStaffAnimatorStates(engine::AnimatorController& controller);
// Extends both house character controllers with the staff's part, added at each build; run after
// the members' controllers are registered.
void registerStaffAnimatorStates();

}  // namespace house
