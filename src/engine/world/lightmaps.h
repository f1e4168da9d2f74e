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

// One baked lightmap of the scene: a colour map and the map of its dominant directions, each
// with its asset name.
struct LightmapData {
    NamedTexture lightmapColor;
    NamedTexture lightmapDir;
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
    NamedTexture bakedTexture;
    NamedTexture customBakedTexture;

    // The texture the probe reflects in its mode.
    const NamedTexture& texture() const {
        return mode == ReflectionProbeMode::Custom ? customBakedTexture : bakedTexture;
    }
};

}  // namespace engine
