/*
 * Keeps the current lightmaps in one static list, which a callback registered with the runtime
 * hooks empties.
 */
#include "engine/world/lightmaps.h"

#include "engine/core/runtime_hooks.h"

namespace engine {

std::vector<LightmapData> LightmapSettings::lightmaps;

namespace {
[[maybe_unused]] const bool kRuntimeHooks =
    runtime_hooks::added(nullptr, [] { LightmapSettings::reset(); });
}  // namespace

void LightmapSettings::reset() {
    lightmaps.clear();
}

}  // namespace engine
