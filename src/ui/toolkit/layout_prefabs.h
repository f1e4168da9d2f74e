#pragma once

// Prefabs built from a layout (a widget its screens make copies of): registered through here,
// so the bind check can make each one.

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace toolkit {

void registerLayoutPrefab(engine::Runtime& runtime, const std::string& name,
                          engine::PrefabBuilder builder);
// The names registered so far, in name order.
std::vector<std::string> layoutPrefabs();

}  // namespace toolkit
