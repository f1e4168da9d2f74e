#pragma once

// One component of a kind per run of scenes: the kept one while it lives, else the first in the
// loaded scenes, else one on a new object of that name. `onCreated` runs on a new one only.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

template <class T>
T& sceneInstance(Ref<T>& kept, const std::string& objectName,
                 const std::function<void(T&)>& onCreated = {}) {
    if (T* alive = kept.get()) return *alive;
    if (T* found = Runtime::get().findObjectOfType<T>()) {
        kept = found;
        return *found;
    }
    T* created = GameObject::create(objectName)->template addComponent<T>();
    kept = created;
    if (onCreated) onCreated(*created);
    return *created;
}

}  // namespace engine
