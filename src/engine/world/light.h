#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

enum class LightType { Directional };

// A light of the world; a directional one shines along its object's forward axis.
class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
};

// Where the ambient light comes from; the renderer draws every mode as a flat colour.
enum class AmbientMode { Skybox, Trilight, Flat };

// Lighting settings of the whole world.
struct RenderSettings {
    // Added to every lit surface whatever its facing, scaled by the intensity.
    static Color ambientLight;
    static float ambientIntensity;
    static AmbientMode ambientMode;
    static void reset();
};

}  // namespace engine
