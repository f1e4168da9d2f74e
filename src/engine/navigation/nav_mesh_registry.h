#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class NavMeshSurface;

// The enabled surfaces, oldest first; handles of destroyed ones read none and are dropped.
std::vector<Ref<NavMeshSurface>>& enabledSurfaces();

}  // namespace engine
