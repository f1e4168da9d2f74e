#include "engine/world/lightmaps.h"

namespace engine {

std::vector<LightmapData> LightmapSettings::lightmaps;

void LightmapSettings::reset() {
    lightmaps.clear();
}

}  // namespace engine
