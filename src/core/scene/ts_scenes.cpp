/*
 * Builds the handle list from kNames on the first call and shares it from then on; a handle starts
 * its load by build index alone.
 */
#include "core/scene/ts_scenes.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace core {

engine::AsyncOperationPtr SceneHandle::LoadAsync() const {
    return engine::Runtime::get().loadSceneAsync(buildIndex_, engine::LoadSceneMode::Single);
}

const std::vector<SceneHandle>& TSScenes::all() {
    // The language runs this initialiser once, even when threads race to the first call.
    static const std::vector<SceneHandle> handles = [] {
        std::vector<SceneHandle> out;
        out.reserve(kCount);
        for (int i = 0; i < kCount; ++i)
            out.emplace_back(kNames[static_cast<size_t>(i)], i);
        return out;
    }();
    return handles;
}

}  // namespace core
