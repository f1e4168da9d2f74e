#pragma once

// NOT BUILT: the asset catalog. Only the sprite entries that the tables hand out so far are here;
// an entry names its resource and the screens load it on first use.

#include <string>
#include <vector>

// One named resource of the catalog.
struct TSResourceEntry {
    std::string path;
    bool operator==(const TSResourceEntry&) const = default;
};

class TSResources {
  public:
    // The eight ban icons, in catalog order.
    static const std::vector<TSResourceEntry>& BanIcons();
    // The five injury icons, in catalog order.
    static const std::vector<TSResourceEntry>& InjuryIcons();
};
