#pragma once

#include "engine/world/animator_controller.h"

namespace core {

// Gives a pawn's controller what the pawn drives: the walk parameters "Walk" and "velocity",
// the "Stand_idle" state, and every action trigger and parameter, each added once.
void addPawnAnimatorParameters(engine::AnimatorController& controller);

}  // namespace core
