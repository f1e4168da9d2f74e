/*
 * Finds resource handles by path and checks which catalog entries have an asset. A lookup picks
 * the folder whose path matches, then scans only that folder's handles. The two checks walk all
 * folders and ask an asset listing about each handle, so no handle is loaded.
 */
#include "assets/resource_catalog.h"

#include <string>

#include "engine/core/log.h"

namespace assets {

ResourceHandle* findByPath(std::string_view path) {
    // "BanIcons/x" gives folder "BanIcons". A path with no slash gives an empty folder, which
    // matches only a catalog folder whose path is empty.
    auto slash = path.rfind('/');
    std::string_view folder = slash == std::string_view::npos ? "" : path.substr(0, slash);
    for (const CatalogFolder& candidate : catalogFolders()) {
        if (folder != candidate.path) continue;
        for (ResourceHandle* handle : candidate.list())
            if (handle->Path() == path) return handle;
        // The first folder with this path settles the search, so folder paths need to be unique.
        return nullptr;
    }
    return nullptr;
}

ResourceHandle* handleFor(const base::TSResourceEntry& entry) {
    return findByPath(entry.path);
}

std::vector<ResourceHandle*> missingEntries() {
    std::vector<ResourceHandle*> missing;
    engine::AssetListing listing;
    for (const CatalogFolder& folder : catalogFolders())
        for (ResourceHandle* handle : folder.list())
            if (!listing.exists(handle->Kind(), handle->Path())) missing.push_back(handle);
    return missing;
}

size_t reportMissingEntries() {
    size_t total = 0;
    for (const CatalogFolder& folder : catalogFolders())
        total += folder.list().size();
    size_t missing = missingEntries().size();
    if (missing > 0)
        engine::Log::info("Asset catalog: " + std::to_string(missing) + " of " +
                          std::to_string(total) + " entries have no asset in this build");
    return missing;
}

}  // namespace assets
