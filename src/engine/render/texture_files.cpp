#include "engine/render/texture_files.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_codec.h"

namespace engine {
namespace {

// The pictures decoded last stay held a while after nothing shows them, up to this many bytes:
// a screen that opens again (a match day's ban screen and its hero icons) does not decode them
// again.
constexpr std::size_t kKeptBytes = 64u << 20;

void keepRecent(const std::shared_ptr<const Texture>& texture) {
    static std::deque<std::shared_ptr<const Texture>> recent;
    static std::size_t bytes = 0;
    auto sizeOf = [](const Texture& t) { return t.pitch() * static_cast<std::size_t>(t.height()); };
    if (auto it = std::find(recent.begin(), recent.end(), texture); it != recent.end()) {
        recent.erase(it);
        bytes -= sizeOf(*texture);
    }
    recent.push_back(texture);
    bytes += sizeOf(*texture);
    while (bytes > kKeptBytes && recent.size() > 1) {
        bytes -= sizeOf(*recent.front());
        recent.pop_front();
    }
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
        keepRecent(kept);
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
    keepRecent(texture);
    return texture;
}

}  // namespace engine
