#pragma once

#include <cstdint>

namespace engine {

// Grows whenever an object or a component is made, destroyed, switched on or off, moved, or its
// scene loaded or unloaded, in this runtime or a new one: what Runtime::findObjectsOfType finds
// stays the same while it holds.
std::uint64_t contentsVersion();

}  // namespace engine
