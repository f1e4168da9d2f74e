/*
 * Turns catalog entries into assets on demand and builds the handles themselves. A HandleList
 * creates and owns one folder's handles, and its checked accessors give them out by position.
 * Loading goes through the asset store by kind and path, and instantiating a template starts with
 * such a load.
 */
#include "assets/resource_handle.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace assets {

std::shared_ptr<engine::Asset> ResourceHandle::Load() {
    if (auto alive = loaded_.lock()) return alive;
    std::shared_ptr<engine::Asset> asset = engine::AssetStore::load(kind_, path_);
    // A miss is not remembered: the next call asks the store again and logs another warning.
    if (!asset) {
        engine::Log::warning("Resource " + path_ + " (" + engine::assetKindName(kind_) +
                             ") is not in this build");
        return nullptr;
    }
    // The handle does not keep the asset alive, so a caller holds on to the returned pointer while
    // using it.
    loaded_ = asset;
    return asset;
}

std::shared_ptr<engine::TemplateAsset> TemplateHandle::Load() {
    return std::static_pointer_cast<engine::TemplateAsset>(ResourceHandle::Load());
}

engine::GameObject* TemplateHandle::Instantiate(engine::Transform* parent) {
    std::shared_ptr<engine::TemplateAsset> asset = Load();
    if (!asset) {
        engine::Log::error("Cannot instantiate " + Path() + ": the template is missing");
        return nullptr;
    }
    return asset->instantiate(parent);
}

HandleList::HandleList(std::string_view folder, std::initializer_list<Entry> entries)
    : folder_(folder) {
    handles_.reserve(entries.size());
    for (const Entry& entry : entries) {
        // Without the empty check, an entry in the root folder would get the path "/name" instead
        // of "name".
        std::string path = folder_.empty() ? entry.name : folder_ + "/" + entry.name;
        if (entry.kind == AssetKind::Template)
            handles_.push_back(std::make_unique<TemplateHandle>(entry.name, std::move(path)));
        else
            handles_.push_back(
                std::make_unique<ResourceHandle>(entry.name, std::move(path), entry.kind));
    }
    for (auto& handle : handles_)
        view_.push_back(handle.get());
}

// An index past the end throws std::out_of_range from the vector, and a wrong kind throws
// std::logic_error.
ResourceHandle& HandleList::at(size_t index, AssetKind kind) const {
    ResourceHandle& handle = *handles_.at(index);
    if (handle.Kind() != kind)
        throw std::logic_error("Catalog entry " + handle.Path() + " is not of kind " +
                               engine::assetKindName(kind));
    return handle;
}

TemplateHandle& HandleList::templateAt(size_t index) const {
    // The downcast holds because the constructor makes a TemplateHandle for every Template entry.
    return static_cast<TemplateHandle&>(at(index, AssetKind::Template));
}

}  // namespace assets
