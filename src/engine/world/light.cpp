/*
 * Holds the world's ambient light settings as static values and registers a callback that puts
 * them back; the initialisers and reset() state the same values and must change together.
 */
#include "engine/world/light.h"

#include "engine/core/runtime_hooks.h"

namespace engine {

namespace {
constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};
[[maybe_unused]] const bool kRuntimeHooks =
    runtime_hooks::added(nullptr, [] { RenderSettings::reset(); });
}  // namespace

Color RenderSettings::ambientLight = kDefaultAmbient;
float RenderSettings::ambientIntensity = 1;
AmbientMode RenderSettings::ambientMode = AmbientMode::Skybox;

void RenderSettings::reset() {
    ambientLight = kDefaultAmbient;
    ambientIntensity = 1;
    ambientMode = AmbientMode::Skybox;
}

}  // namespace engine
