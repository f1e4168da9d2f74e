#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class AssetKind {
    Template,
    Sprite,
    AudioClip,
    TextFile,
    Material,
    Shader,
    PostProcessProfile,
    RenderTexture
};

const char* assetKindName(AssetKind kind);

// A loaded asset. The store owns it until nothing else does and unused assets are released.
class Asset {
  public:
    Asset(AssetKind kind, std::string path) : kind_(kind), path_(std::move(path)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind kind() const { return kind_; }
    const std::string& path() const { return path_; }

  private:
    AssetKind kind_;
    std::string path_;
};

// Any asset read from a file below the resources root: the bytes as they are on disk.
class FileAsset : public Asset {
  public:
    FileAsset(AssetKind kind, std::string path, std::string file, std::string bytes)
        : Asset(kind, std::move(path)), file_(std::move(file)), bytes_(std::move(bytes)) {}
    const std::string& file() const { return file_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string file_;
    std::string bytes_;
};

// An object template: the prefab builder registered under the template's file name.
class TemplateAsset : public Asset {
  public:
    TemplateAsset(std::string path, std::string prefab)
        : Asset(AssetKind::Template, std::move(path)), prefab_(std::move(prefab)) {}
    // A template of a bare object with that name and nothing on it; no prefab behind it.
    static std::shared_ptr<TemplateAsset> empty(const std::string& name);

    const std::string& prefab() const { return prefab_; }
    bool isEmpty() const { return prefab_.empty(); }
    // A new copy "<name>(Clone)" in the current scene, or under the parent.
    GameObject* instantiate(Transform* parent = nullptr) const;

  private:
    std::string prefab_;
};

// The asset registry: loads by kind and path (no extension), shares what is loaded, and lets
// go of what nothing else holds when unused assets are released.
class AssetStore {
  public:
    // The asset of that kind at the path, or none when there is none (the caller warns).
    static std::shared_ptr<Asset> load(AssetKind kind, const std::string& path);
    // Whether a load of that kind and path would find something, without loading it.
    static bool exists(AssetKind kind, const std::string& path);
    // Drops every loaded asset that only the store still holds.
    static void releaseUnused();
    // Drops everything and zeroes the counters.
    static void reset();
    // How many times an asset was read from its file or built from its template.
    static int64_t reads();
    // The file extensions tried, in order, for a kind read from a file.
    static const std::vector<std::string>& extensions(AssetKind kind);
};

// Answers AssetStore::exists for many paths, reading each folder's listing once instead of
// asking the file system for every path and extension: for checks over a whole catalog.
class AssetListing {
  public:
    bool exists(AssetKind kind, const std::string& path);

  private:
    // The resource folder as it stood at the first question, ending in a slash.
    std::optional<std::string> root_;
    // The regular files of each folder asked about, by name.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> folders_;
};

}  // namespace engine
