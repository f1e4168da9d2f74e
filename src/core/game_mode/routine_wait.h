#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

// Starts `routine` as a routine of `owner` and waits until it has ended, or until its owner is
// disabled or destroyed (then the routine stopped with it).
engine::Routine RunAndWait(engine::Component* owner, engine::Routine routine);

}  // namespace core
