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

// Lighting settings of the whole world.
struct RenderSettings {
    // Added to every lit surface whatever its facing.
    static Color ambientLight;
    static void reset();
};

}  // namespace engine
