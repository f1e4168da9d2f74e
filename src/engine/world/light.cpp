#include "engine/world/light.h"

namespace engine {

namespace {
constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};
}

Color RenderSettings::ambientLight = kDefaultAmbient;

void RenderSettings::reset() {
    ambientLight = kDefaultAmbient;
}

}  // namespace engine
