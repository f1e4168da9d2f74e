#include "engine/render/texture_files.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_codec.h"
#include "engine/render/kept_textures.h"

namespace engine {
namespace {

// The pictures decoded last stay held a while after nothing shows them, up to 64 MB: a screen
// that opens again (a match day's ban screen and its hero icons) does not decode them again.
KeptTextures& keptPictures() {
    static KeptTextures kept(SIZE_MAX, 64u << 20);
    return kept;
}

}  // namespace

std::shared_ptr<const Texture> loadTextureAsset(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const Texture>> decoded;
    if (path.empty()) return nullptr;
    std::lock_guard lock(mutex);
    // Keyed by the resources' root too: a picture of another root is another picture.
    const std::string key = Resources::root().string() + '\n' + path;
    if (auto kept = decoded[key].lock()) {
        keptPictures().use(kept);
        return kept;
    }
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::Sprite, path));
    if (!asset) return nullptr;
    auto texture = std::make_shared<Texture>();
    if (ImageResult result = decodeImage(asset->bytes(), *texture); !result.ok) {
        Log::warning("Image " + path + " does not decode: " + result.error);
        return nullptr;
    }
    decoded[key] = texture;
    keptPictures().use(texture);
    return texture;
}

}  // namespace engine
