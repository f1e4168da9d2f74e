#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace assets {

using engine::AssetKind;

// One entry of the resource catalog. It loads its asset by path when used and keeps only a
// weak reference to it, so an asset the engine has released is read again on the next use.
// Handles compare by identity: every accessor hands out the same object for the whole run.
class ResourceHandle {
  public:
    ResourceHandle(std::string name, std::string path, AssetKind kind)
        : name_(std::move(name)), path_(std::move(path)), kind_(kind) {}
    virtual ~ResourceHandle() = default;
    ResourceHandle(const ResourceHandle&) = delete;
    ResourceHandle& operator=(const ResourceHandle&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    AssetKind Kind() const { return kind_; }

    // The asset of the handle's kind, or none with a warning when this build lacks it.
    std::shared_ptr<engine::Asset> Load();
    operator std::shared_ptr<engine::Asset>() { return Load(); }
    // Whether the last loaded asset is still alive.
    bool IsLoaded() const { return !loaded_.expired(); }

  private:
    std::string name_;
    std::string path_;
    AssetKind kind_;
    std::weak_ptr<engine::Asset> loaded_;
};

// A handle whose asset is an object template.
class TemplateHandle : public ResourceHandle {
  public:
    TemplateHandle(std::string name, std::string path)
        : ResourceHandle(std::move(name), std::move(path), AssetKind::Template) {}

    std::shared_ptr<engine::TemplateAsset> Load();
    // A copy of the template in the current scene (or under the parent); none, with an error,
    // when the template is missing.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr);
};

// The read-only handles of one folder, in list order.
class HandleList {
  public:
    struct Entry {
        const char* name;
        AssetKind kind;
    };

    // Creates one handle per entry; no file is touched.
    HandleList(std::string_view folder, std::initializer_list<Entry> entries);
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;

    const std::string& Folder() const { return folder_; }
    size_t size() const { return handles_.size(); }
    bool empty() const { return handles_.empty(); }
    ResourceHandle& operator[](size_t index) const { return *handles_[index]; }
    auto begin() const { return view_.begin(); }
    auto end() const { return view_.end(); }

    // The handle at a fixed position, checked to be of the accessor's kind.
    ResourceHandle& at(size_t index, AssetKind kind) const;
    TemplateHandle& templateAt(size_t index) const;

  private:
    std::string folder_;
    std::vector<std::unique_ptr<ResourceHandle>> handles_;
    std::vector<ResourceHandle*> view_;
};

}  // namespace assets
