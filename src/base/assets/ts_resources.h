#pragma once

// The resource paths that the tables hand out. The screens resolve them to catalog handles
// through assets::handleFor (assets/resource_catalog.h), which loads them on use.

#include <string>
#include <vector>

namespace base {

// One named resource of the catalog.
struct TSResourceEntry {
    std::string path;
    bool operator==(const TSResourceEntry&) const = default;
};

class TSResources {
  public:
    // The eight ban icons, in the order the ban icon table binds them.
    static const std::vector<TSResourceEntry>& BanIcons();
    // The five injury icons, in the order the injury icon table binds them.
    static const std::vector<TSResourceEntry>& InjuryIcons();
};

}  // namespace base
