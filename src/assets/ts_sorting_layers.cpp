/*
 * Builds the list of drawing layer handles once, on first use, configuring the engine's layers
 * beforehand if needed.
 */
#include "assets/ts_sorting_layers.h"

#include "engine/core/log.h"
#include "engine/core/sorting_layers.h"

namespace assets {

const std::vector<SortingLayerHandle>& TSSortingLayers::all() {
    static const std::vector<SortingLayerHandle> handles = [] {
        // One layer or none counts as unconfigured; a larger existing setup is kept.
        if (engine::SortingLayers::layers().size() <= 1)
            engine::SortingLayers::configure({kNames.begin(), kNames.end()});
        std::vector<SortingLayerHandle> out;
        out.reserve(kCount);
        for (const char* name : kNames) {
            auto id = engine::SortingLayers::idOf(name);
            if (!id)
                engine::Log::warning(std::string("Sorting layer ") + name + " is not configured");
            // An unknown layer still gets a handle, with id 0, because the accessors index this
            // list by fixed position.
            out.emplace_back(name, id.value_or(0));
        }
        return out;
    }();
    return handles;
}

}  // namespace assets
