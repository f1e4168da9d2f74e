#include "engine/world/light.h"

namespace engine {

namespace {
constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};
}

Color RenderSettings::ambientLight = kDefaultAmbient;
float RenderSettings::ambientIntensity = 1;
AmbientMode RenderSettings::ambientMode = AmbientMode::Skybox;

void RenderSettings::reset() {
    ambientLight = kDefaultAmbient;
    ambientIntensity = 1;
    ambientMode = AmbientMode::Skybox;
}

}  // namespace engine
