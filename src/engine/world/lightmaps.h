#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

// A baked texture with its asset name, which pairs and orders it.
struct NamedTexture {
    std::string name;
    std::shared_ptr<const Texture> texture;
};

// One baked lightmap of the scene: a colour map and the map of its dominant directions.
struct LightmapData {
    std::shared_ptr<const Texture> lightmapColor;
    std::shared_ptr<const Texture> lightmapDir;
};

// The lightmap set the scene shows now.
struct LightmapSettings {
    static std::vector<LightmapData> lightmaps;
    static void reset();
};

enum class ReflectionProbeMode { Baked, Custom };

// A reflection probe: the surfaces near it reflect its texture, the baked one or, in custom
// mode, the one given.
class ReflectionProbe : public Component {
  public:
    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    std::shared_ptr<const Texture> bakedTexture;
    std::shared_ptr<const Texture> customBakedTexture;

    // The texture the probe reflects in its mode.
    const std::shared_ptr<const Texture>& texture() const {
        return mode == ReflectionProbeMode::Custom ? customBakedTexture : bakedTexture;
    }
};

}  // namespace engine
