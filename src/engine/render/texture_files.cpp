#include "engine/render/texture_files.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"

namespace engine {

std::shared_ptr<const Texture> loadTextureAsset(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const Texture>> decoded;
    if (path.empty()) return nullptr;
    std::lock_guard lock(mutex);
    if (auto kept = decoded[path].lock()) return kept;
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::Sprite, path));
    if (!asset) return nullptr;
    auto texture = std::make_shared<Texture>();
    if (ImageResult result = decodeImage(asset->bytes(), *texture); !result.ok) {
        Log::warning("Image " + path + " does not decode: " + result.error);
        return nullptr;
    }
    decoded[path] = texture;
    return texture;
}

}  // namespace engine
