/*
 * Turns a kind and a path without extension into a shared asset, read once and then served from a
 * cache. Templates refer to prefabs known to the runtime, while the other kinds are files under
 * the resources root, found by trying the kind's extensions. The cache owns a reference too, so an
 * asset stays loaded until releaseUnused finds no other owner or reset empties the cache.
 * AssetListing answers whether an asset exists from remembered folder listings instead of asking
 * the disk for each candidate.
 */
#include "engine/core/assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct StoreState {
    // The kind is part of the key, so one path can be loaded both as a sprite and as a text.
    std::map<std::pair<AssetKind, std::string>, std::shared_ptr<Asset>> loaded;
    int64_t reads = 0;
};

// Built on first use, so it is ready even when another static's initializer loads an asset.
StoreState& state() {
    static StoreState s;
    return s;
}

std::string fileName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first extension that matches wins: with both hero.png and hero.jpg present, "hero" is the
// png. The error code makes an unreadable place count as no file instead of throwing.
fs::path findFile(AssetKind kind, const std::string& path) {
    std::error_code ec;
    for (const auto& extension : AssetStore::extensions(kind)) {
        fs::path candidate = Resources::root() / (path + extension);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::shared_ptr<Asset> read(AssetKind kind, const std::string& path) {
    if (kind == AssetKind::Template) {
        // Prefabs are looked up by the last part of the path alone, so "ui/Menu" and "old/Menu"
        // give the same prefab.
        std::string prefab = fileName(path);
        if (!Runtime::get().hasPrefab(prefab)) return nullptr;
        return std::make_shared<TemplateAsset>(path, prefab);
    }
    fs::path file = findFile(kind, path);
    if (file.empty()) return nullptr;
    auto bytes = readFile(file);
    if (!bytes) return nullptr;
    return std::make_shared<FileAsset>(kind, path, file.string(), std::move(*bytes));
}

}  // namespace

const char* assetKindName(AssetKind kind) {
    // Has no default, so the compiler can point out a kind added without a name.
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::AudioClip:
            return "audio";
        case AssetKind::TextFile:
            return "text";
        case AssetKind::Material:
            return "material";
        case AssetKind::Shader:
            return "shader";
        case AssetKind::PostProcessProfile:
            return "postprocess";
        case AssetKind::RenderTexture:
            return "rendertexture";
    }
    return "unknown";
}

std::shared_ptr<TemplateAsset> TemplateAsset::empty(const std::string& name) {
    return std::make_shared<TemplateAsset>(name, "");
}

// An empty template makes a bare object named after the path, "ui/Menu" giving "Menu(Clone)". It
// is created in the parent's scene before being placed under the parent; without a parent no scene
// is passed.
GameObject* TemplateAsset::instantiate(Transform* parent) const {
    Runtime& runtime = Runtime::get();
    if (!isEmpty()) return runtime.instantiate(prefab_, parent);
    GameObject* object = runtime.createObject(fileName(path()) + "(Clone)",
                                              parent ? parent->gameObject().scene() : nullptr);
    if (parent) runtime.reparent(object->transform(), parent);
    return object;
}

// The lists are static because callers get references. Their order is the search order, and a
// template's empty list means no file is ever looked for.
const std::vector<std::string>& AssetStore::extensions(AssetKind kind) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> sprite{".png", ".jpg"};
    static const std::vector<std::string> audio{".wav", ".ogg"};
    static const std::vector<std::string> text{".txt", ".json", ".bytes"};
    static const std::vector<std::string> material{".material"};
    static const std::vector<std::string> shader{".shader"};
    static const std::vector<std::string> profile{".profile"};
    static const std::vector<std::string> renderTexture{".rendertexture"};
    switch (kind) {
        case AssetKind::Template:
            return none;
        case AssetKind::Sprite:
            return sprite;
        case AssetKind::AudioClip:
            return audio;
        case AssetKind::TextFile:
            return text;
        case AssetKind::Material:
            return material;
        case AssetKind::Shader:
            return shader;
        case AssetKind::PostProcessProfile:
            return profile;
        case AssetKind::RenderTexture:
            return renderTexture;
    }
    return none;
}

std::shared_ptr<Asset> AssetStore::load(AssetKind kind, const std::string& path) {
    auto& s = state();
    auto key = std::make_pair(kind, path);
    if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second;
    std::shared_ptr<Asset> asset = read(kind, path);
    // Failures are not cached, so a file that appears later is found by the next load. reads
    // counts only loads that succeeded, templates included.
    if (!asset) return nullptr;
    ++s.reads;
    s.loaded[key] = asset;
    return asset;
}

// Looks at the runtime or the disk and not at the cache, so a cached asset whose file is gone
// still loads but does not exist here.
bool AssetStore::exists(AssetKind kind, const std::string& path) {
    if (kind == AssetKind::Template) return Runtime::get().hasPrefab(fileName(path));
    return !findFile(kind, path).empty();
}

namespace {

// The names of the regular files in a folder (links followed); none when it cannot be read.
std::set<std::string, std::less<>> regularFilesIn(const std::string& folder) {
    std::set<std::string, std::less<>> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        bool regular = entry->d_type == DT_REG;
        // The directory entry usually tells the type without a further call. Links, and file
        // systems that report no type, need stat, which follows links: one to a file counts, a
        // broken one does not.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            std::string full = folder + "/" + entry->d_name;
            regular = stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (regular) names.insert(entry->d_name);
    }
    closedir(dir);
    return names;
}

}  // namespace

// Each folder is read at its first question and not again by this method, so files created there
// later go unnoticed. A missing folder is remembered as empty.
bool AssetListing::exists(AssetKind kind, const std::string& path) {
    if (kind == AssetKind::Template) return AssetStore::exists(kind, path);
    if (!root_) {
        root_ = Resources::root().string();
        // The root is joined as plain text below and needs its slash; an empty root stays empty,
        // leaving paths relative.
        if (!root_->empty() && root_->back() != '/') root_->push_back('/');
    }
    for (const auto& extension : AssetStore::extensions(kind)) {
        std::string candidate = path + extension;
        // An absolute path is left alone, matching findFile, where an absolute right side replaces
        // the root.
        if (candidate.empty() || candidate.front() != '/') candidate.insert(0, *root_);
        // A name without a folder has none to list, as an empty parent path has none.
        size_t slash = candidate.rfind('/');
        size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        // For "/res/ui/icon.png" the folder is "/res/ui" and the name "icon.png"; a file directly
        // under "/" keeps the slash as its folder. The view points into candidate, so a new entry
        // stores a copy.
        std::string_view folderName(candidate.data(),
                                    slash == std::string::npos ? 0 : (slash == 0 ? 1 : slash));
        auto folder = folders_.find(folderName);
        if (folder == folders_.end())
            folder =
                folders_.emplace(std::string(folderName), regularFilesIn(std::string(folderName)))
                    .first;
        if (folder->second.count(std::string_view(candidate).substr(nameStart))) return true;
    }
    return false;
}

void AssetStore::releaseUnused() {
    auto& loaded = state().loaded;
    for (auto it = loaded.begin(); it != loaded.end();) {
        // A count of one means that only the cache still holds the asset. erase returns the next
        // entry, so the loop advances by itself only when keeping one.
        if (it->second.use_count() == 1)
            it = loaded.erase(it);
        else
            ++it;
    }
}

// Assets held elsewhere live on, but the next load of the same path reads a new, separate object.
void AssetStore::reset() {
    state().loaded.clear();
    state().reads = 0;
}

int64_t AssetStore::reads() {
    return state().reads;
}

}  // namespace engine
