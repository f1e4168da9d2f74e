#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// The image of a sprite asset path (no extension), decoded once and shared while anyone holds
// it; none when there is no such file or it does not decode.
std::shared_ptr<const Texture> loadTextureAsset(const std::string& path);

}  // namespace engine
