/*
 * Keeps textures in order of use, newest at the back, with bytes_ as the sum of their sizes.
 */
#include "engine/render/kept_textures.h"

#include <algorithm>

namespace engine {

std::size_t KeptTextures::sizeOf(const Texture& texture) {
    return texture.pitch() * static_cast<std::size_t>(texture.height());
}

void KeptTextures::use(std::shared_ptr<const Texture> texture) {
    if (!texture) return;
    // Taken out before it is added again, so a reused texture is counted once.
    if (auto it = std::find(kept_.begin(), kept_.end(), texture); it != kept_.end()) {
        bytes_ -= sizeOf(**it);
        kept_.erase(it);
    }
    bytes_ += sizeOf(*texture);
    kept_.push_back(std::move(texture));
    while (kept_.size() > 1 && (kept_.size() > maxCount_ || bytes_ > maxBytes_)) {
        bytes_ -= sizeOf(*kept_.front());
        kept_.pop_front();
    }
}

}  // namespace engine
