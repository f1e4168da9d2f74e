#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

// The textures used last, held a while after nothing else holds them: at most `count` of them
// and `bytes` of pixels (the one used last is always kept), so that a screen opened again finds
// its pictures still decoded.
class KeptTextures {
  public:
    KeptTextures(std::size_t count, std::size_t bytes) : maxCount_(count), maxBytes_(bytes) {}

    void use(std::shared_ptr<const Texture> texture);

  private:
    static std::size_t sizeOf(const Texture& texture);

    std::size_t maxCount_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::deque<std::shared_ptr<const Texture>> kept_;
};

}  // namespace engine
