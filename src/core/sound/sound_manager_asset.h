#pragma once

#include "engine/core/object.h"

namespace core {

// The sound manager's object: one mixer with a group per layer and a snapshot per
// environment, the flat and placed template sources, the pool parents and the scene sources.
void buildSoundManagerAsset(engine::GameObject& object);

}  // namespace core
