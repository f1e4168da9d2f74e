#pragma once

#include <string_view>
#include <vector>

#include "assets/resource_handle.h"
#include "base/assets/ts_resources.h"

namespace assets {

// One folder class of the generated catalog.
struct CatalogFolder {
    const char* path;
    const char* className;
    const HandleList& (*list)();
};

// One named accessor of the generated catalog. `codeName` is the accessor's spelling in code,
// which differs from the entry name only for names the language reserves.
struct CatalogAccessor {
    const char* folder;
    const char* name;
    const char* codeName;
    ResourceHandle& (*get)();
};

// Both are generated from the manifest, in manifest order.
const std::vector<CatalogFolder>& catalogFolders();
const std::vector<CatalogAccessor>& catalogAccessors();

// The handle of the entry at that path (folder and name, no extension), or none.
ResourceHandle* findByPath(std::string_view path);
// The handle of a table's resource entry, or none when the catalog has no such path.
ResourceHandle* handleFor(const base::TSResourceEntry& entry);

// The entries whose asset this build does not have yet, in catalog order; nothing is loaded.
std::vector<ResourceHandle*> missingEntries();
// Logs one info line with how many entries have no asset yet; returns that count.
size_t reportMissingEntries();

}  // namespace assets
